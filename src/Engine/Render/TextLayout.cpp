/*
 * Turns UTF-8 text into positioned glyph quads. Each line is walked twice: LineWidth sums the
 * advances, which alignment needs before the first glyph is placed, then LayoutText decodes the
 * same bytes again and moves a pen along. Atlas metrics are in atlas pixels and are scaled by
 * fontSize / pixelHeight. MeasureText and LayoutText each compute the block height by the same
 * formula, so a change to one belongs in both.
 */
#include "Engine/Render/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// The next code point of `text` from `index`, which it moves past it; a malformed sequence
// gives U+FFFD (drawn as '?') and moves one byte.
char32_t NextCodepoint(std::string_view text, std::size_t& index) {
    // The caller makes sure that index < text.size().
    const auto lead = static_cast<unsigned char>(text[index]);
    int length = 1;
    char32_t codepoint = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        codepoint = lead & 0x07u;
    } else if (lead >= 0xE0) {
        // Length 0 marks a byte that cannot start a sequence: 0xF8 and above here, a stray
        // continuation byte (0x80 to 0xBF) below.
        length = lead < 0xF0 ? 3 : 0;
        codepoint = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
        length = 2;
        codepoint = lead & 0x1Fu;
    } else if (lead >= 0x80) {
        length = 0;
    }
    if (length == 0 || index + static_cast<std::size_t>(length) > text.size()) {
        ++index;
        return length == 1 ? codepoint : U'\uFFFD';
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[index + static_cast<std::size_t>(i)]);
        if ((next & 0xC0u) != 0x80u) {
            ++index;
            return U'\uFFFD';
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codepoint = (codepoint << 6) | (next & 0x3Fu);
    }
    index += static_cast<std::size_t>(length);
    return codepoint;
}

// The advance of the line that starts at `index`, in atlas pixels.
float LineWidth(const FontAtlas& font, std::string_view text, std::size_t index) {
    float width = 0.0f;
    // Looking for the raw '\n' byte works in UTF-8: bytes inside a sequence are 0x80 or above, and
    // a broken sequence moves on one byte, so a newline after it is still seen.
    while (index < text.size() && text[index] != '\n') {
        width += font.GlyphFor(NextCodepoint(text, index)).advance;
    }
    return width;
}

int LineCount(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

glm::vec2 MeasureText(const FontAtlas& font, std::string_view text, float fontSize) {
    const float scale = fontSize / font.pixelHeight();
    float widest = 0.0f;
    for (std::size_t start = 0;;) {
        widest = std::max(widest, LineWidth(font, text, start));
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    // Only the gaps between lines use lineHeight: three lines with lineHeight 40, ascent 30 and
    // descent -10 make 2 * 40 + 40 = 120 atlas pixels.
    const float lines = static_cast<float>(LineCount(text));
    return {widest * scale,
            (font.lineHeight() * (lines - 1) + font.ascent() - font.descent()) * scale};
}

void LayoutText(const FontAtlas& font, std::string_view text, const TextStyle& style, glm::vec2 box,
                std::vector<GlyphQuad>& out) {
    out.clear();
    const float scale = style.fontSize / font.pixelHeight();
    const float blockHeight = (font.lineHeight() * static_cast<float>(LineCount(text) - 1) +
                               font.ascent() - font.descent()) *
                              scale;
    // The y of the block's top edge, y up. For Middle, a box 100 high and a block of 40 give 70,
    // leaving 30 above and below; a box of height 0 gives 20, centring the block on the origin.
    float top = box.y;
    if (style.alignY == ui::TextAlignY::Middle) {
        top = (box.y + blockHeight) * 0.5f;
    } else if (style.alignY == ui::TextAlignY::Bottom) {
        top = blockHeight;
    }
    float baseline = top - font.ascent() * scale;

    std::size_t index = 0;
    // With <= an empty text, or the empty line after a final '\n', gets one pass that adds no
    // quads; the index then steps past the end and stops the loop.
    while (index <= text.size()) {
        const float width = LineWidth(font, text, index) * scale;
        float pen = 0.0f;
        if (style.alignX == ui::TextAlignX::Center) {
            pen = (box.x - width) * 0.5f;
        } else if (style.alignX == ui::TextAlignX::Right) {
            pen = box.x - width;
        }
        while (index < text.size() && text[index] != '\n') {
            const FontAtlas::Glyph& glyph = font.GlyphFor(NextCodepoint(text, index));
            // A glyph without area, such as a space, gets no quad but still advances the pen.
            if (glyph.max.x > glyph.min.x && glyph.max.y > glyph.min.y) {
                const glm::vec2 origin(pen, baseline);
                out.push_back({origin + glyph.min * scale, origin + glyph.max * scale, glyph.uvMin,
                               glyph.uvMax});
            }
            pen += glyph.advance * scale;
        }
        ++index;  // past the '\n', or past the end
        baseline -= font.lineHeight() * scale;
    }
}

}  // namespace engine
