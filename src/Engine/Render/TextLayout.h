#pragma once
// Places the glyphs of a text in a box: lines split at '\n', each aligned left, centred or
// right, the block aligned top, middle or bottom. Positions are relative to the box's
// bottom-left corner, y up, in the units of the font size (pixels for the UI, world units for
// text in the world). A box of zero size aligns the text about its origin.

#include "Engine/Render/FontAtlas.h"
#include "Engine/UI/UiDrawList.h"

#include <glm/vec2.hpp>

#include <string_view>
#include <vector>

namespace engine {

struct GlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    /// In the atlas (v down from its top row).
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
};

struct TextStyle {
    /// The font's size (its em: ascent to descent).
    float fontSize = 24.0f;
    ui::TextAlignX alignX = ui::TextAlignX::Center;
    ui::TextAlignY alignY = ui::TextAlignY::Middle;
};

/// Replaces `out` with the quads of the visible glyphs of `text` (UTF-8; bad bytes show as
/// '?'); its capacity is kept, so laying out every frame does not allocate.
void LayoutText(const FontAtlas& font, std::string_view text, const TextStyle& style, glm::vec2 box,
                std::vector<GlyphQuad>& out);

/// The width of the widest line and the height of all lines.
glm::vec2 MeasureText(const FontAtlas& font, std::string_view text, float fontSize);

}  // namespace engine
