/*
 * Converts between PNG files and Image through the stb libraries, with failures reported as
 * exceptions that name the file.
 */
#include "Engine/Render/ImageFile.h"

#include "Engine/Assets/AssetError.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {

Image LoadPng(const std::filesystem::path& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb deliver RGBA whatever the file holds; `channels` receives the file's
    // own count. The buffer size below relies on the 4.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        throw AssetError(
            fmt::format("{}: cannot read the image ({})", path.generic_string(),
                        std::filesystem::exists(path) ? stbi_failure_reason() : "file not found"));
    }
    Image image;
    image.width = width;
    image.height = height;
    // The pixels are copied into the vector, after which stb's own buffer has to be released with
    // its matching function.
    image.pixels.assign(data, data + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(data);
    return image;
}

void WritePng(const std::filesystem::path& path, const Image& image, RowOrder order) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    // stb takes the dimensions on trust and would read past a short buffer. A 2x3 image has rows
    // of 8 bytes and must hold exactly 24.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != rowBytes * static_cast<std::size_t>(image.height)) {
        throw std::runtime_error(fmt::format("{}: cannot write a {}x{} image of {} bytes",
                                             path.generic_string(), image.width, image.height,
                                             image.pixels.size()));
    }
    const std::uint8_t* rows = image.pixels.data();
    // Declared outside the branch because `rows` may point into it until the file is written.
    std::vector<std::uint8_t> flipped;
    if (order == RowOrder::BottomUp) {
        flipped.resize(image.pixels.size());
        // The last input row becomes the first output row, since a PNG starts at the top.
        for (int y = 0; y < image.height; ++y) {
            std::memcpy(flipped.data() + rowBytes * static_cast<std::size_t>(y),
                        rows + rowBytes * static_cast<std::size_t>(image.height - 1 - y), rowBytes);
        }
        rows = flipped.data();
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, rows,
                        static_cast<int>(rowBytes))) {
        throw std::runtime_error(fmt::format("{}: cannot write the file", path.generic_string()));
    }
}

}  // namespace engine
