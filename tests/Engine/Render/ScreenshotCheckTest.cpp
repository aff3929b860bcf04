#include "ScreenshotCheck.h"

#include <gtest/gtest.h>

namespace engine::render_test {
namespace {

Image Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        image.pixels.insert(image.pixels.end(), {r, g, b, 255});
    }
    return image;
}

TEST(ScreenshotCheckTest, AnEmptyScreenIsBlankAndAPictureIsNot) {
    EXPECT_NE(WhyBlank(Image{}), "");
    EXPECT_NE(WhyBlank(Filled(64, 64, 140, 204, 242)).find("1 distinct colours"),
              std::string::npos);

    // A clear colour with a few pixels of something: still blank.
    Image speck = Filled(64, 64, 140, 204, 242);
    for (int i = 0; i < 40; ++i) {
        speck.pixels[static_cast<std::size_t>(i) * 4] = static_cast<std::uint8_t>(i);
    }
    EXPECT_NE(WhyBlank(speck), "");

    // A shaded band across a third of it: a picture.
    Image scene = Filled(64, 64, 140, 204, 242);
    for (int y = 0; y < 22; ++y) {
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* pixel = &scene.pixels[static_cast<std::size_t>(y * 64 + x) * 4];
            pixel[0] = static_cast<std::uint8_t>(x * 4);
            pixel[1] = static_cast<std::uint8_t>(y * 8);
        }
    }
    EXPECT_EQ(WhyBlank(scene), "");
}

}  // namespace
}  // namespace engine::render_test
