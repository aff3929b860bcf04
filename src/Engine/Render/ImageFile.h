#pragma once
// PNG files in and out: sprites are read with stb_image, screenshots written with
// stb_image_write. Pixels are 8-bit RGBA, straight alpha.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    /// width * height * 4 bytes, rows from the top down.
    std::vector<std::uint8_t> pixels;
};

/// How the rows of pixels handed to WritePng are ordered: OpenGL reads them bottom row first.
enum class RowOrder { TopDown, BottomUp };

/// The PNG in `path`, as RGBA. Throws AssetError naming the file when it is missing or not a
/// PNG.
Image LoadPng(const std::filesystem::path& path);

/// Writes `image` as a PNG, its rows given in `order`. Throws std::runtime_error naming the file
/// when the image is empty or inconsistent, or the file cannot be written.
void WritePng(const std::filesystem::path& path, const Image& image,
              RowOrder order = RowOrder::TopDown);

}  // namespace engine
