// The UI on top of the scene: the draw list's images and texts in their order, in screen
// pixels, blended, without depth, clipped where a command asks.

#include "Engine/Platform/Screen.h"
#include "Engine/Render/RenderDevice_local.h"
#include "Engine/UI/UiDrawList.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

namespace {

// The point `local` of a text box (x along its bottom edge, y along its left edge, in pixels).
struct BoxFrame {
    glm::vec2 origin;
    glm::vec2 xAxis;  // unit
    glm::vec2 yAxis;  // unit
    glm::vec2 size;

    // Corner 0 is the bottom left, 1 the top left and 3 the bottom right. Taking the axes from
    // these edges lets text follow a rotated box; corner 2 is not read, so the box is taken as a
    // parallelogram.
    explicit BoxFrame(const ui::DrawCommand& command) : origin(command.corners[0]) {
        const glm::vec2 bottom = command.corners[3] - command.corners[0];
        const glm::vec2 left = command.corners[1] - command.corners[0];
        size = {glm::length(bottom), glm::length(left)};
        // An edge of zero length has no direction, and dividing by it would give NaN. The x axis
        // then falls back to (1, 0), and the y axis to x turned a quarter left, so (1, 0) gives
        // (0, 1).
        xAxis = size.x > 0.0f ? bottom / size.x : glm::vec2(1, 0);
        yAxis = size.y > 0.0f ? left / size.y : glm::vec2(-xAxis.y, xAxis.x);
    }
    // Since the axes are units, `local` stays in pixels: in an upright box with its origin at
    // (100, 50), the point (10, 5) lands on (110, 55).
    BatchVertex At(glm::vec2 local, glm::vec2 uv, std::uint32_t color) const {
        return {glm::vec3(origin + xAxis * local.x + yAxis * local.y, 0.0f), uv, color};
    }
};

}  // namespace

void RenderDevice::AddUiImage(const ui::DrawCommand& command) {
    BuildImagePolygon(command, polygon_);
    // Fewer than three points enclose no area. Leaving here also spares the batch a texture change
    // for an image that draws nothing.
    if (polygon_.size() < 3) {
        return;
    }
    batch_.SetTexture(textures_.Sprite(command.sprite));
    const std::uint32_t color = PackColor(command.color);
    const auto vertex = [&](const FillVertex& v) {
        return BatchVertex{glm::vec3(v.position, 0.0f), v.uv, color};
    };
    for (std::size_t i = 1; i + 1 < polygon_.size(); ++i) {
        batch_.Triangle(vertex(polygon_[0]), vertex(polygon_[i]), vertex(polygon_[i + 1]));
    }
}

void RenderDevice::AddUiText(const ui::DrawCommand& command) {
    if (!font_ || command.text.empty()) {
        return;
    }
    const BoxFrame box(command);
    // Layout sees just the size of the box and works as if it stood upright at the origin; box.At
    // then turns and moves each glyph corner into place.
    LayoutText(*font_, command.text, {command.fontSize, command.alignX, command.alignY}, box.size,
               glyphs_);
    batch_.SetTexture(fontTexture_);
    const std::uint32_t color = PackColor(command.color);
    for (const GlyphQuad& glyph : glyphs_) {
        batch_.Quad(box.At(glyph.min, {glyph.uvMin.x, glyph.uvMax.y}, color),
                    box.At({glyph.max.x, glyph.min.y}, glyph.uvMax, color),
                    box.At(glyph.max, {glyph.uvMax.x, glyph.uvMin.y}, color),
                    box.At({glyph.min.x, glyph.max.y}, glyph.uvMin, color));
    }
}

void RenderDevice::DrawUi(const ui::UiDrawList& list, const Screen& screen) {
    if (list.commands.empty()) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    // A mirrored or flipped image has its winding reversed, and culling could drop it.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    quadProgram_.Use();
    // Pixel coordinates start at the bottom left with y upwards: on a screen 1920 wide, x = 960
    // maps to 0, the middle. The vertices' z of 0 lies inside the range from -1 to 1.
    GlProgram::Set(quadViewProjection_, glm::ortho(0.0f, static_cast<float>(screen.width), 0.0f,
                                                   static_cast<float>(screen.height), -1.0f, 1.0f));
    batch_.Reset();
    // With no depth test, list order alone decides what covers what, so commands must not be
    // regrouped by kind or texture.
    for (const ui::DrawCommand& command : list.commands) {
        // Set anew for each command, before its vertices are added, so that one command's clip
        // does not carry over to the next.
        batch_.SetClip(command.clip);
        if (command.kind == ui::DrawCommand::Kind::Image) {
            AddUiImage(command);
        } else {
            AddUiText(command);
        }
        // Counts commands taken from the list, including those that drew nothing, such as an empty
        // text.
        ++stats_.uiCommands;
    }
    batch_.Reset();
}

}  // namespace engine::render
