#include "ScreenshotCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace engine::render_test {

namespace {

// A picture of a few primitives on a clear colour has hundreds of shades; a blank one, one.
constexpr std::size_t kMinColors = 8;
constexpr double kMaxShareOfOneColor = 0.97;

}  // namespace

std::string WhyBlank(const Image& image) {
    const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    if (count == 0 || image.pixels.size() != count * 4) {
        return fmt::format("no picture ({}x{})", image.width, image.height);
    }
    std::unordered_map<std::uint32_t, std::size_t> colors;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t rgb = 0;
        std::memcpy(&rgb, &image.pixels[i * 4], 3);
        ++colors[rgb];
    }
    const auto most =
        std::max_element(colors.begin(), colors.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    const double share = static_cast<double>(most->second) / static_cast<double>(count);
    if (colors.size() < kMinColors || share > kMaxShareOfOneColor) {
        return fmt::format("{} distinct colours, the commonest (#{:06x}) on {:.1f}% of the pixels",
                           colors.size(), most->first, share * 100.0);
    }
    return {};
}

}  // namespace engine::render_test

#ifdef BEACH_SCREENSHOT_CHECK_MAIN
// The windowed smoke test's checker: `screenshot_check FILE` exits 0 when FILE shows a scene.
// Built as its own program from this file; engine_tests holds only the function above.

#include "Engine/Assets/AssetError.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot_check FILE.png\n");
        return 2;
    }
    try {
        const engine::Image image = engine::LoadPng(argv[1]);
        const std::string why = engine::render_test::WhyBlank(image);
        if (!why.empty()) {
            std::fprintf(stderr, "%s looks blank: %s\n", argv[1], why.c_str());
            return 1;
        }
        std::printf("%s: %dx%d, shows a scene\n", argv[1], image.width, image.height);
        return 0;
    } catch (const engine::AssetError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
#endif
