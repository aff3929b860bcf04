/*
 * Turns a TrueType file into a square coverage image plus a table of glyph rectangles, and looks
 * glyphs up by code point. Bake reads the whole file, lets stb_truetype pack the characters into
 * the image, then converts stb's metrics to y-up ones. Any failure on the way throws FontError, so
 * a returned atlas is complete.
 */
#include "Engine/Render/FontAtlas.h"

#include <fmt/format.h>
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

namespace engine {

namespace {

constexpr int kAtlasSize = 1024;

std::vector<unsigned char> ReadFontFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw FontError(fmt::format(
            "{}: font not found (the fonts-dejavu-core package provides it); text cannot be drawn",
            file.generic_string()));
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(stream)),
                                     std::istreambuf_iterator<char>());
    if (stream.bad()) {
        throw FontError(fmt::format("{}: cannot read the font", file.generic_string()));
    }
    return bytes;
}

}  // namespace

std::filesystem::path DefaultFontFile() {
    return BEACH_FONT_FILE;
}

FontAtlas FontAtlas::Bake(const std::filesystem::path& file, float pixelHeight) {
    const std::vector<unsigned char> bytes = ReadFontFile(file);
    stbtt_fontinfo info;
    // The empty check comes first because stb reads the data without knowing its length. `info`
    // keeps pointing into `bytes`, which therefore has to live until the metrics are read below.
    // Index 0 picks the first font of a collection.
    if (bytes.empty() || stbtt_GetNumberOfFonts(bytes.data()) < 1 ||
        !stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
        throw FontError(fmt::format("{}: not a TrueType font", file.generic_string()));
    }

    FontAtlas atlas;
    atlas.width_ = kAtlasSize;
    atlas.height_ = kAtlasSize;
    atlas.pixels_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    atlas.pixelHeight_ = pixelHeight;

    // 0xFF - 0x20 + 1 = 224 characters, one slot each.
    constexpr int kCount = static_cast<int>(kLast - kFirst + 1);
    std::array<stbtt_packedchar, kCount> packed{};
    stbtt_pack_context pack;
    // One pixel of padding keeps neighbours out of each other's filtering.
    bool baked =
        stbtt_PackBegin(&pack, atlas.pixels_.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr) != 0;
    if (baked) {
        // Returns 0 when some character does not fit in the image, so too large a `pixelHeight`
        // ends in the error below.
        baked = stbtt_PackFontRange(&pack, bytes.data(), 0, pixelHeight, static_cast<int>(kFirst),
                                    kCount, packed.data()) != 0;
        stbtt_PackEnd(&pack);
    }
    if (!baked) {
        throw FontError(fmt::format("{}: cannot bake the font at {} pixels", file.generic_string(),
                                    pixelHeight));
    }

    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    // These are in unscaled font units. The scale for `pixelHeight` is the one the glyphs were
    // packed with, so line metrics and glyph rectangles agree.
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    atlas.ascent_ = static_cast<float>(ascent) * scale;
    atlas.descent_ = static_cast<float>(descent) * scale;
    atlas.lineGap_ = static_cast<float>(lineGap) * scale;

    const float texel = 1.0f / kAtlasSize;
    for (int i = 0; i < kCount; ++i) {
        const stbtt_packedchar& p = packed[static_cast<std::size_t>(i)];
        Glyph& glyph = atlas.glyphs_[static_cast<std::size_t>(i)];
        // stb measures y downwards from the baseline.
        glyph.min = {p.xoff, -p.yoff2};
        // A glyph with yoff = -30 and yoff2 = 8 spans y from -8 to 30. The v coordinates are not
        // negated: uvMin.y is the top edge of the glyph and belongs with max.y.
        glyph.max = {p.xoff2, -p.yoff};
        glyph.uvMin = {p.x0 * texel, p.y0 * texel};
        glyph.uvMax = {p.x1 * texel, p.y1 * texel};
        glyph.advance = p.xadvance;
    }
    return atlas;
}

const FontAtlas::Glyph& FontAtlas::GlyphFor(char32_t codepoint) const {
    if (codepoint < kFirst || codepoint > kLast) {
        codepoint = U'?';
    }
    // U+00E9 is entry 0xE9 - 0x20 = 201, and the '?' fallback is entry 31.
    return glyphs_[codepoint - kFirst];
}

}  // namespace engine
