/*
 * Checks how text is baked, placed and measured, with one font atlas shared by the layout tests.
 * Most of them lay a string out in a box and reduce the quads to their bounding extent, so the
 * assertions compare edges with the box and not single glyphs. Y grows upward: the top of a
 * 120-high box is at 120, and a second line has the smaller y.
 */
#include "Engine/Render/TextLayout.h"

#include <glm/common.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    // The atlas is baked once, before the first test of the suite, because every test only reads
    // it.
    static void SetUpTestSuite() {
        font = std::make_unique<FontAtlas>(FontAtlas::Bake(DefaultFontFile()));
    }
    static void TearDownTestSuite() { font.reset(); }

    // The box around the laid-out glyphs.
    struct Extent {
        // The bounds start inverted so that the first quad replaces both; a text without quads
        // would leave min above max.
        glm::vec2 min{1e9f};
        glm::vec2 max{-1e9f};
    };
    Extent Layout(std::string_view text, ui::TextAlignX x, ui::TextAlignY y, glm::vec2 box) {
        // Each call replaces the contents of `quads`, so only the returned extent survives the
        // next call.
        LayoutText(*font, text, {20.0f, x, y}, box, quads);
        Extent extent;
        for (const GlyphQuad& quad : quads) {
            extent.min = glm::min(extent.min, quad.min);
            extent.max = glm::max(extent.max, quad.max);
        }
        return extent;
    }

    static std::unique_ptr<FontAtlas> font;
    std::vector<GlyphQuad> quads;
};

std::unique_ptr<FontAtlas> TextLayoutTest::font;

TEST_F(TextLayoutTest, TheBakedFontCoversLatinOneAndShowsOthersAsAQuestionMark) {
    EXPECT_GT(font->GlyphFor(U'W').advance, font->GlyphFor(U'i').advance);
    EXPECT_GT(font->GlyphFor(U'\u00e9').advance, 0.0f);
    // U+4E2D is outside the baked range, so it shares the question mark's place in the atlas.
    EXPECT_EQ(font->GlyphFor(U'\u4e2d').uvMin, font->GlyphFor(U'?').uvMin);
    EXPECT_NEAR(font->ascent() - font->descent(), font->pixelHeight(), 0.5f);
}

TEST_F(TextLayoutTest, LinesAlignLeftCentredOrRightInTheBox) {
    const glm::vec2 box(300, 100);
    const Extent left = Layout("Sunbeds", ui::TextAlignX::Left, ui::TextAlignY::Middle, box);
    const Extent centre = Layout("Sunbeds", ui::TextAlignX::Center, ui::TextAlignY::Middle, box);
    const Extent right = Layout("Sunbeds", ui::TextAlignX::Right, ui::TextAlignY::Middle, box);
    EXPECT_NEAR(left.min.x, 0.0f, 3.0f);
    EXPECT_NEAR((centre.min.x + centre.max.x) * 0.5f, 150.0f, 3.0f);
    EXPECT_NEAR(right.max.x, 300.0f, 3.0f);
    // Alignment only shifts the line; its width stays the same.
    EXPECT_NEAR(right.max.x - right.min.x, left.max.x - left.min.x, 1e-3f);
    // Middle: the glyphs sit about the box's middle line.
    EXPECT_LT(centre.min.y, 50.0f);
    EXPECT_GT(centre.max.y, 50.0f);
}

TEST_F(TextLayoutTest, TopAndBottomPutTheBlockAgainstThoseEdges) {
    const glm::vec2 box(200, 120);
    const Extent top = Layout("Ab\nCd", ui::TextAlignX::Left, ui::TextAlignY::Top, box);
    const Extent bottom = Layout("Ab\nCd", ui::TextAlignX::Left, ui::TextAlignY::Bottom, box);
    EXPECT_LE(top.max.y, 120.0f + 0.5f);
    // The glyph tops may sit a little under the line's top, so anything from 112 to 120.5 passes.
    EXPECT_GT(top.max.y, 120.0f - 8.0f);
    EXPECT_GE(bottom.min.y, -0.5f);
    EXPECT_LT(bottom.min.y, 8.0f);
    EXPECT_NEAR(top.max.y - top.min.y, bottom.max.y - bottom.min.y, 1e-3f);
}

TEST_F(TextLayoutTest, ANewLineStartsBelowAndTheMeasureCoversEveryLine) {
    LayoutText(*font, "AA\nAA", {20.0f, ui::TextAlignX::Left, ui::TextAlignY::Top}, {100, 100},
               quads);
    ASSERT_EQ(quads.size(), 4u);
    // The atlas keeps its line height in baked pixels, so it is scaled to the requested size of
    // 20.
    const float lineHeight = font->lineHeight() * 20.0f / font->pixelHeight();
    // The newline makes no quad: 0 and 1 are the first line, 2 and 3 the second.
    EXPECT_NEAR(quads[0].min.y - quads[2].min.y, lineHeight, 1e-3f);
    EXPECT_EQ(quads[0].min.x, quads[2].min.x);

    const glm::vec2 one = MeasureText(*font, "AA", 20.0f);
    const glm::vec2 two = MeasureText(*font, "AA\nA", 20.0f);
    // The width is that of the widest line, here "AA" in both texts.
    EXPECT_NEAR(two.x, one.x, 1e-4f);
    EXPECT_NEAR(two.y - one.y, lineHeight, 1e-3f);
    // A single line measures the font size, and each further line adds one line height.
    EXPECT_NEAR(one.y, 20.0f, 0.5f);
}

TEST_F(TextLayoutTest, AroundTheOriginWhenTheBoxHasNoSize) {
    const Extent centred = Layout("Hi", ui::TextAlignX::Center, ui::TextAlignY::Middle, {0, 0});
    EXPECT_NEAR(centred.min.x + centred.max.x, 0.0f, 3.0f);
    const Extent right = Layout("Hi", ui::TextAlignX::Right, ui::TextAlignY::Bottom, {0, 0});
    EXPECT_LE(right.max.x, 0.5f);
    EXPECT_GE(right.min.y, -0.5f);
}

TEST_F(TextLayoutTest, BrokenUtf8ShowsQuestionMarksAndSpacesDrawNothing) {
    // C3 A9 is a whole character, FF can never start one, and the last C3 lacks its second byte.
    // With the space drawing nothing, that leaves four quads.
    LayoutText(*font, "a \xC3\xA9\xFF\xC3", {20.0f}, {100, 40}, quads);
    ASSERT_EQ(quads.size(), 4u);  // a, é, ?, ?
    EXPECT_EQ(quads[2].uvMin, quads[3].uvMin);
    EXPECT_EQ(quads[2].uvMin, font->GlyphFor(U'?').uvMin);

    const auto capacity = quads.capacity();
    LayoutText(*font, "", {20.0f}, {100, 40}, quads);
    EXPECT_TRUE(quads.empty());
    // Emptying the vector must keep its storage, so a caller that reuses it does not allocate
    // again.
    EXPECT_EQ(quads.capacity(), capacity);
}

TEST(FontAtlasTest, AMissingOrBrokenFontIsAnErrorNamingTheFile) {
    try {
        FontAtlas::Bake("/nowhere/Font.ttf");
        ADD_FAILURE() << "baked";
    } catch (const FontError& error) {
        EXPECT_NE(std::string(error.what()).find("/nowhere/Font.ttf: font not found"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_THROW(FontAtlas::Bake(BEACH_ASSETS_DIR "/scenes/Sample.json"), FontError);
}

}  // namespace
}  // namespace engine
