#pragma once
// The renderer of the windowed driver, on OpenGL 3.3 core (its shaders kept to what OpenGL ES
// 3.0 also runs). Each frame it draws, into the current framebuffer:
//
//   1. the scene through the graph's main camera: opaque meshes lit by the main directional
//      light, then blob shadows on the ground under shadow-casting meshes, then the transparent
//      things (see-through meshes, sprites, text) from far to near;
//   2. the UI draw list on top, in its order, in screen pixels.
//
// Everything it keeps between frames (meshes, textures, vertex buffers, scratch lists) is made
// once or grows to its high-water mark, so a steady frame allocates nothing. The headless
// driver has no renderer: the components it reads work without one.

#include <filesystem>
#include <memory>

namespace engine {

class AssetCatalog;
class SceneGraph;
struct Screen;
struct Image;

namespace ui {
struct UiDrawList;
}

namespace render {
class RenderDevice;
}

struct RenderStats {
    int meshes = 0;
    int shadows = 0;
    int transparent = 0;
    int uiCommands = 0;
    int drawCalls = 0;
};

class Renderer {
public:
    /// Needs a current OpenGL 3.3 core context, which must outlive the renderer. Sprites are
    /// read through `catalog` on first use. Throws std::runtime_error when the shaders cannot be
    /// built. A font that cannot be read is reported in one error line, and text is then not
    /// drawn.
    Renderer(const AssetCatalog& catalog, const std::filesystem::path& fontFile);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws one frame of `graph` and `ui` at the screen's size. Without a camera the screen is
    /// cleared and only the UI is drawn.
    void Render(const SceneGraph& graph, const Screen& screen, const ui::UiDrawList& ui);
    /// What the last Render drew.
    const RenderStats& stats() const;

    /// Reads the back buffer (after Render, before the swap) into `out`, rows bottom-up.
    void ReadPixels(int width, int height, Image& out) const;

private:
    std::unique_ptr<render::RenderDevice> device_;
};

}  // namespace engine
