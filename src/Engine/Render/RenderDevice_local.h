#pragma once
// The renderer's insides, split by pass: Renderer.cpp (frame set-up), ScenePass.cpp (opaque
// meshes and blob shadows), TransparentPass.cpp (see-through meshes, sprites, world text) and
// UiPass.cpp (the UI draw list).

#include "Engine/Render/FontAtlas.h"
#include "Engine/Render/GlProgram_local.h"
#include "Engine/Render/GlResources_local.h"
#include "Engine/Render/ImageFill.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextLayout.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <optional>
#include <vector>

namespace engine {
class Camera;
class Component;
class DirectionalLight;
class MeshRenderer;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace engine::render {

/// What the passes of a frame share: the camera's view and the light.
struct FrameView {
    const SceneGraph* graph = nullptr;
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::quat cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 lightColor{1.0f};
    glm::vec3 ambientColor{0.5f};
    float shadowStrength = 0.45f;
    float shadowPlaneHeight = 0.0f;
};

class RenderDevice {
public:
    /// A see-through thing to draw, at its depth in front of the camera.
    struct TransparentItem {
        enum class Kind { Mesh, Sprite, Text };
        float depth;
        int order;
        Kind kind;
        const Component* component;
    };

    RenderDevice(const AssetCatalog& catalog, const std::filesystem::path& fontFile);

    void Render(const SceneGraph& graph, const Screen& screen, const ui::UiDrawList& ui);
    const RenderStats& stats() const { return stats_; }

private:
    struct MeshUniforms {
        GLint model, normalMatrix, viewProjection, uvTransform, color, texture, lightDirection,
            lightColor, ambientColor, cameraPosition;
    };

    static FrameView ViewOf(const SceneGraph& graph, const Camera& camera);

    // ScenePass.cpp
    void BeginMeshes(const FrameView& view);
    void DrawMesh(const MeshRenderer& renderer);
    void DrawOpaque(const FrameView& view);
    void DrawShadows(const FrameView& view);
    // TransparentPass.cpp
    void DrawTransparent(const FrameView& view);
    void CollectTransparent(const FrameView& view);
    void AddSprite(const FrameView& view, const SpriteRenderer& sprite);
    void AddWorldText(const FrameView& view, const TextRenderer& text);
    /// The pose a billboard or a plain object draws at.
    static glm::mat4 PlacementOf(const FrameView& view, const Component& component,
                                 bool faceCamera);
    // UiPass.cpp
    void DrawUi(const ui::UiDrawList& list, const Screen& screen);
    void AddUiImage(const ui::DrawCommand& command);
    void AddUiText(const ui::DrawCommand& command);

    GlProgram meshProgram_;
    MeshUniforms mesh_{};
    GlProgram quadProgram_;
    GLint quadViewProjection_ = -1;
    GlMeshes meshes_;
    GlTextures textures_;
    QuadBatch batch_;
    std::optional<FontAtlas> font_;
    GLuint fontTexture_ = 0;

    // Scratch lists, kept at their high-water mark.
    std::vector<TransparentItem> transparent_;
    std::vector<GlyphQuad> glyphs_;
    std::vector<FillVertex> polygon_;

    RenderStats stats_;
};

}  // namespace engine::render
