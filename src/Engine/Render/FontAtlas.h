#pragma once
// The glyphs of one TrueType font baked into a single-channel coverage image, for the text of
// the UI and of the world. Covers Latin-1 (U+0020..U+00FF); other characters show as '?'.
// Metrics are in the baked image's pixels, y up from the baseline.

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace engine {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The font file the build found (DejaVu Sans), or the path it was looked for at.
std::filesystem::path DefaultFontFile();

class FontAtlas {
public:
    static constexpr char32_t kFirst = 0x20;
    static constexpr char32_t kLast = 0xFF;

    struct Glyph {
        /// The glyph's rectangle relative to the pen on the baseline, y up.
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        /// Where it is in the image (0..1, v down from the top row).
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        /// How far the pen moves after it.
        float advance = 0.0f;
    };

    /// Bakes `file` at `pixelHeight` (ascent to descent). Throws FontError naming the file
    /// when it is missing, unreadable or not a font.
    static FontAtlas Bake(const std::filesystem::path& file, float pixelHeight = 48.0f);

    int width() const { return width_; }
    int height() const { return height_; }
    /// width * height coverage values, rows from the top down.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    float pixelHeight() const { return pixelHeight_; }
    /// Above the baseline (positive) and below it (negative).
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    /// From one baseline to the next.
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    /// The glyph of `codepoint`, or of '?' when it is not baked.
    const Glyph& GlyphFor(char32_t codepoint) const;

private:
    FontAtlas() = default;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    float pixelHeight_ = 0.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
    std::array<Glyph, kLast - kFirst + 1> glyphs_{};
};

}  // namespace engine
