// The opaque part of the scene: lit meshes with depth, then the blob shadows laid on the ground
// plane under them (depth-tested against what was drawn, so objects hide the shadows behind
// them).

#include "Engine/Render/DirectionalLight.h"
#include "Engine/Render/EnabledComponents.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderDevice_local.h"
#include "Engine/Scene/GameObject.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace engine::render {

namespace {

// Shadows fade out as their caster rises this high above the ground.
constexpr float kShadowFadeHeight = 4.0f;
// A little above the ground, so the shadow wins the depth test against it.
constexpr float kShadowLift = 0.02f;
// The blob is wider than the caster, its rim being fully blurred.
constexpr float kShadowSpread = 1.3f;

bool IsOpaque(const MeshRenderer& renderer) {
    const Material* material = renderer.sharedMaterial();
    const float alpha = renderer.color.w * (material ? material->color.w : 1.0f);
    return alpha >= 1.0f;
}

}  // namespace

void RenderDevice::BeginMeshes(const FrameView& view) {
    meshProgram_.Use();
    GlProgram::Set(mesh_.viewProjection, view.viewProjection);
    GlProgram::Set(mesh_.lightDirection, view.lightDirection);
    GlProgram::Set(mesh_.lightColor, view.lightColor);
    GlProgram::Set(mesh_.ambientColor, view.ambientColor);
    GlProgram::Set(mesh_.cameraPosition, view.cameraPosition);
    GlProgram::Set(mesh_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
}

void RenderDevice::DrawMesh(const MeshRenderer& renderer) {
    const glm::mat4& model = renderer.transform().localToWorldMatrix();
    GlProgram::Set(mesh_.model, model);
    GlProgram::Set(mesh_.normalMatrix, glm::transpose(glm::inverse(glm::mat3(model))));
    glm::vec4 color = renderer.color;
    glm::vec4 uvTransform(1, 1, 0, 0);
    GLuint texture = textures_.white();
    if (const Material* material = renderer.sharedMaterial()) {
        color *= material->color;
        uvTransform = {material->tiling, material->offset};
        texture = textures_.Sprite(material->texture);
    }
    GlProgram::Set(mesh_.color, color);
    GlProgram::Set(mesh_.uvTransform, uvTransform);
    glBindTexture(GL_TEXTURE_2D, texture);
    meshes_.Draw(renderer.shape);
    ++stats_.drawCalls;
}

void RenderDevice::DrawOpaque(const FrameView& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The view flips the engine's left-handed axes into OpenGL's right-handed ones, which turns
    // outward-facing triangles clockwise on the screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    BeginMeshes(view);
    for (const MeshRenderer* renderer : EnabledComponents<MeshRenderer>::all()) {
        if (&renderer->graph() == view.graph && IsOpaque(*renderer)) {
            DrawMesh(*renderer);
            ++stats_.meshes;
        }
    }
    glDisable(GL_CULL_FACE);
}

void RenderDevice::DrawShadows(const FrameView& view) {
    if (view.shadowStrength <= 0.0f) {
        return;
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    quadProgram_.Use();
    GlProgram::Set(quadViewProjection_, view.viewProjection);
    batch_.Reset();
    batch_.SetTexture(textures_.blob());
    const float ground = view.shadowPlaneHeight + kShadowLift;
    for (const MeshRenderer* renderer : EnabledComponents<MeshRenderer>::all()) {
        if (&renderer->graph() != view.graph || !renderer->castShadows) {
            continue;
        }
        const Bounds bounds = renderer->bounds();
        if (bounds.max().y < view.shadowPlaneHeight) {
            continue;
        }
        const float height = std::max(0.0f, bounds.min().y - view.shadowPlaneHeight);
        const float alpha =
            view.shadowStrength * std::clamp(1.0f - height / kShadowFadeHeight, 0.0f, 1.0f);
        if (alpha <= 0.0f) {
            continue;
        }
        const float radius = std::max(bounds.extents.x, bounds.extents.z) * kShadowSpread;
        const glm::vec3 c(bounds.center.x, ground, bounds.center.z);
        const std::uint32_t color = PackColor({1, 1, 1, alpha});
        batch_.Quad({c + glm::vec3(-radius, 0, -radius), {0, 0}, color},
                    {c + glm::vec3(radius, 0, -radius), {1, 0}, color},
                    {c + glm::vec3(radius, 0, radius), {1, 1}, color},
                    {c + glm::vec3(-radius, 0, radius), {0, 1}, color});
        ++stats_.shadows;
    }
    batch_.Flush();
    glDepthMask(GL_TRUE);
}

}  // namespace engine::render
