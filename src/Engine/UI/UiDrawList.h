#pragma once
// What the UI asks the renderer to draw this frame, in draw order (back to front): image quads
// and text runs in screen pixels. The UI module fills it; the renderer only draws it, so a
// headless run builds the same list without a display.

#include "Engine/Math/Rect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string_view>
#include <vector>

namespace engine {
class SceneGraph;
struct Screen;
}  // namespace engine

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class TextAlignX { Left, Center, Right };
enum class TextAlignY { Top, Middle, Bottom };

struct DrawCommand {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    /// Corners in screen pixels (origin bottom-left, y up): bottom-left, top-left, top-right,
    /// bottom-right, so rotated and scaled rectangles draw as they are.
    glm::vec2 corners[4]{};
    /// Straight (not premultiplied) colour, the canvas groups' alpha already applied.
    glm::vec4 color{1, 1, 1, 1};
    /// Clip rectangle in screen pixels; zero size: no clipping.
    Rect clip{};

    // Image: the sprite's asset key (empty: a plain colour quad) and the fill.
    std::string_view sprite{};
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Which edge or corner the fill grows from, as the widget defines it (0 = left / bottom).
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;

    // Text: the characters (UTF-8, valid until the next frame), the font size in pixels and the
    // alignment inside the rectangle of the corners.
    std::string_view text{};
    float fontSize = 24;
    TextAlignX alignX = TextAlignX::Center;
    TextAlignY alignY = TextAlignY::Middle;
};

struct UiDrawList {
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
};

/// Collects the active canvases of the scene graph into `out` (cleared first), in draw order.
void CollectUiDrawList(const SceneGraph& graph, const Screen& screen, UiDrawList& out);

}  // namespace engine::ui
