/*
 * Writes small PNG files into a per-test temporary folder and reads them back with LoadPng. The
 * round trips pin the byte layout (RGBA, top row first) and the flip that WritePng makes for rows
 * given bottom-up. The other tests cover the errors for bad input and the sprites shipped in the
 * assets folder.
 */
#include "Engine/Assets/AssetError.h"
#include "Engine/Render/ImageFile.h"
#include "RenderTestRuntime.h"

#include <stdexcept>

namespace engine::render_test {
namespace {

// Three rows of two pixels, each row its own colour, top row first.
Image Rows() {
    Image image{2, 3, {}};
    const std::uint8_t rows[3][4] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 255}};
    for (const auto& row : rows) {
        for (int x = 0; x < 2; ++x) {
            image.pixels.insert(image.pixels.end(), row, row + 4);
        }
    }
    return image;
}

TEST(ImageFileTest, APngWrittenTopDownReadsBackTheSame) {
    TemporaryFolder folder;
    const auto file = folder.path() / "rows.png";
    WritePng(file, Rows());
    const Image read = LoadPng(file);
    EXPECT_EQ(read.width, 2);
    EXPECT_EQ(read.height, 3);
    EXPECT_EQ(read.pixels, Rows().pixels);
}

TEST(ImageFileTest, RowsReadBottomUpAreFlippedSoTheTopOfTheScreenIsTheTopOfTheFile) {
    TemporaryFolder folder;
    const auto file = folder.path() / "screenshot.png";
    WritePng(file, Rows(), RowOrder::BottomUp);
    const Image read = LoadPng(file);
    // 2 x 3 pixels of 4 bytes make 24. The fixed indices below need that size, so a mismatch stops
    // the test here.
    ASSERT_EQ(read.pixels.size(), 24u);
    // The last row given (blue) is the top of the picture.
    EXPECT_EQ(read.pixels[2], 255);
    EXPECT_EQ(read.pixels[0], 0);
    // A row takes 8 bytes, so byte 16 opens the bottom row, which is now the red row given first.
    EXPECT_EQ(read.pixels[16], 255);
    // Byte 11 is the alpha of the middle row's first pixel (8 + 3). The middle row keeps its place
    // in a flip of three.
    EXPECT_EQ(read.pixels[11], 128);
}

TEST(ImageFileTest, ImpossibleWritesAndUnreadableFilesAreErrorsNamingTheFile) {
    TemporaryFolder folder;
    Image inconsistent = Rows();
    // 23 bytes no longer match 2 x 3 x 4.
    inconsistent.pixels.pop_back();
    EXPECT_THROW(WritePng(folder.path() / "bad.png", inconsistent), std::runtime_error);
    EXPECT_THROW(WritePng(folder.path() / "bad.png", Image{}), std::runtime_error);
    try {
        WritePng(folder.path() / "no" / "such" / "folder.png", Rows());
        ADD_FAILURE() << "written";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("folder.png: cannot write"), std::string::npos);
    }

    const auto text = folder.Write("text.png", "not a picture");
    EXPECT_THROW(LoadPng(text), AssetError);
    try {
        LoadPng(folder.path() / "missing.png");
        ADD_FAILURE() << "read";
    } catch (const AssetError& error) {
        EXPECT_NE(
            std::string(error.what()).find("missing.png: cannot read the image (file not found)"),
            std::string::npos)
            << error.what();
    }
}

TEST(ImageFileTest, TheCommittedSpritesAreWhiteSoColoursTintThem) {
    for (const char* name : {"Circle.png", "Ring.png"}) {
        const Image sprite = LoadPng(std::filesystem::path(BEACH_ASSETS_DIR) / "sprites" / name);
        ASSERT_GT(sprite.width, 0);
        bool anyOpaque = false;
        bool anyClear = false;
        // Each step is one pixel: i is its red byte and i + 3 its alpha.
        for (std::size_t i = 0; i < sprite.pixels.size(); i += 4) {
            EXPECT_EQ(sprite.pixels[i], 255);
            anyOpaque = anyOpaque || sprite.pixels[i + 3] == 255;
            anyClear = anyClear || sprite.pixels[i + 3] == 0;
        }
        // A sprite needs fully opaque and fully clear pixels, otherwise it would draw as a plain
        // rectangle or as nothing.
        EXPECT_TRUE(anyOpaque && anyClear) << name;
    }
}

}  // namespace
}  // namespace engine::render_test
