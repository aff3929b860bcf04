/*
 * Sets up each frame and runs the drawing passes over it. Renderer only forwards to the
 * RenderDevice it owns, which holds the GL programs, textures, quad batch and font. Render clears
 * the target, condenses the main camera and light into one FrameView, and hands that to the scene
 * passes before the UI is drawn. The passes share GL state and stats_, so their order matters.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DirectionalLight.h"
#include "Engine/Render/ImageFile.h"
#include "Engine/Render/RenderDevice_local.h"
#include "Engine/Scene/GameObject.h"

#include <glm/geometric.hpp>

namespace engine {

namespace render {

namespace {

// The sun when the scene has no light: from above, a little behind and to the left.
constexpr glm::vec3 kDefaultLightDirection{0.35f, -0.85f, 0.4f};

// Catches FontError alone: any other exception leaves the RenderDevice constructor and no renderer
// is made.
std::optional<FontAtlas> BakeFont(const std::filesystem::path& file) {
    try {
        return FontAtlas::Bake(file);
    } catch (const FontError& error) {
        LogError("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace

RenderDevice::RenderDevice(const AssetCatalog& catalog, const std::filesystem::path& fontFile)
    : meshProgram_("mesh", kMeshVertexShader, kMeshFragmentShader),
      quadProgram_("quad", kQuadVertexShader, kQuadFragmentShader),
      textures_(catalog),
      font_(BakeFont(fontFile)) {
    // Filled by position, so the order must match the members of MeshUniforms: all are GLint, and
    // a swapped pair would still compile.
    mesh_ = {meshProgram_.Uniform("u_model"),          meshProgram_.Uniform("u_normalMatrix"),
             meshProgram_.Uniform("u_viewProjection"), meshProgram_.Uniform("u_uvTransform"),
             meshProgram_.Uniform("u_color"),          meshProgram_.Uniform("u_texture"),
             meshProgram_.Uniform("u_lightDirection"), meshProgram_.Uniform("u_lightColor"),
             meshProgram_.Uniform("u_ambientColor"),   meshProgram_.Uniform("u_cameraPosition")};
    quadViewProjection_ = quadProgram_.Uniform("u_viewProjection");
    // A uniform is set on the program in use, hence Use() first. The value stays with the program,
    // so the sampler is bound to unit 0 once here and not per frame.
    quadProgram_.Use();
    GlProgram::Set(quadProgram_.Uniform("u_texture"), 0);
    if (font_) {
        fontTexture_ = textures_.UploadFont(*font_);
    }
}

FrameView RenderDevice::ViewOf(const SceneGraph& graph, const Camera& camera) {
    FrameView view;
    view.graph = &graph;
    view.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    view.cameraPosition = camera.transform().position();
    view.cameraRotation = camera.transform().rotation();
    view.cameraForward = camera.transform().forward();
    view.lightDirection = glm::normalize(kDefaultLightDirection);
    // Without a light the view keeps the FrameView defaults for colour, ambient and shadows, with
    // the default direction above.
    if (const DirectionalLight* light = DirectionalLight::main(graph)) {
        const glm::vec3 forward = light->transform().forward();
        // Normalizing a zero vector would give NaN. A forward shorter than about 1e-6 (1e-12
        // squared) keeps the default direction, while the light's colours and shadow settings
        // still apply.
        if (glm::dot(forward, forward) > 1e-12f) {
            view.lightDirection = glm::normalize(forward);
        }
        view.lightColor = light->color * light->intensity;
        view.ambientColor = light->ambientColor;
        view.shadowStrength = light->shadowStrength;
        view.shadowPlaneHeight = light->shadowPlaneHeight;
    }
    return view;
}

void RenderDevice::Render(const SceneGraph& graph, const Screen& screen, const ui::UiDrawList& ui) {
    stats_ = {};
    batch_.ResetDrawCalls();
    glViewport(0, 0, screen.width, screen.height);
    // glClear obeys the depth mask: if depth writes were still off from earlier drawing, the old
    // depths would survive the clear.
    glDepthMask(GL_TRUE);
    const Camera* camera = Camera::main(graph);
    const glm::vec4 background = camera ? camera->backgroundColor : glm::vec4(0, 0, 0, 1);
    glClearColor(background.x, background.y, background.z, background.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera && screen.width > 0 && screen.height > 0) {
        const FrameView view = ViewOf(graph, *camera);
        // The opaque pass goes first: DrawShadows tests against the depths it wrote and relies on
        // the depth test it left enabled.
        DrawOpaque(view);
        DrawShadows(view);
        DrawTransparent(view);
    }
    DrawUi(ui, screen);
    // The batch counts its own draw calls, while DrawMesh adds straight to stats_; the total is
    // complete only after the UI pass.
    stats_.drawCalls += batch_.drawCalls();
}

}  // namespace render

Renderer::Renderer(const AssetCatalog& catalog, const std::filesystem::path& fontFile)
    : device_(std::make_unique<render::RenderDevice>(catalog, fontFile)) {}

// Defined here, where RenderDevice is a complete type, because unique_ptr needs that to delete it.
Renderer::~Renderer() = default;

void Renderer::Render(const SceneGraph& graph, const Screen& screen, const ui::UiDrawList& ui) {
    device_->Render(graph, screen, ui);
}

const RenderStats& Renderer::stats() const {
    return device_->stats();
}

void Renderer::ReadPixels(int width, int height, Image& out) const {
    out.width = width;
    out.height = height;
    // Four bytes per RGBA pixel, so 640 x 480 takes 1,228,800. The casts come before the product
    // so that it is not computed in int.
    out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
}

}  // namespace engine
