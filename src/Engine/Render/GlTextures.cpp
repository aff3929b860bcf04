/*
 * Creates and owns the textures of the renderer. Sprite maps an asset key to a texture, loading
 * the PNG on first use and remembering the result, failures included. Upload and UploadFont record
 * each texture they create in `owned_`, from which the destructor deletes them. Both leave the new
 * texture bound to the active unit, so a first request for a sprite can change the binding.
 */
#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/FontAtlas.h"
#include "Engine/Render/GlResources_local.h"
#include "Engine/Render/ImageFile.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cstring>

namespace engine::render {

namespace {

constexpr int kBlobSize = 64;

// Rows bottom-up, as OpenGL counts texture rows, so that v = 0 is the bottom of a sprite.
Image FlippedRows(const Image& image) {
    Image flipped = image;
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        // In an image of 3 rows, row 0 is taken from row 2, row 1 from itself and row 2 from row
        // 0.
        std::memcpy(flipped.pixels.data() + row * static_cast<std::size_t>(y),
                    image.pixels.data() + row * static_cast<std::size_t>(image.height - 1 - y),
                    row);
    }
    return flipped;
}

Image BlobImage() {
    Image image{kBlobSize, kBlobSize, {}};
    image.pixels.resize(static_cast<std::size_t>(kBlobSize) * kBlobSize * 4);
    for (int y = 0; y < kBlobSize; ++y) {
        for (int x = 0; x < kBlobSize; ++x) {
            // The centre of each pixel, mapped to -1..1: x = 0 gives -0.984 and x = 63 gives
            // 0.984. The corners lie further than 1 from the middle and come out fully
            // transparent.
            const glm::vec2 p((x + 0.5f) / kBlobSize * 2 - 1, (y + 0.5f) / kBlobSize * 2 - 1);
            // Dark in the middle, blurred over the outer half, nothing at the rim.
            const float fade = 1.0f - glm::smoothstep(0.35f, 1.0f, glm::length(p));
            std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * kBlobSize + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = 0;
            // Adding 0.5 rounds instead of truncating. Halfway through the blur, at distance
            // 0.675, fade is 0.5 and alpha is 128.
            pixel[3] = static_cast<std::uint8_t>(fade * 255.0f + 0.5f);
        }
    }
    return image;
}

}  // namespace

GlTextures::GlTextures(const AssetCatalog& catalog) : catalog_(catalog) {
    // Neither start-up image goes through FlippedRows; both look the same upside down.
    white_ = Upload(Image{1, 1, {255, 255, 255, 255}});
    blob_ = Upload(BlobImage());
}

GlTextures::~GlTextures() {
    glDeleteTextures(static_cast<GLsizei>(owned_.size()), owned_.data());
}

GLuint GlTextures::Upload(const Image& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    // The minifying filter set next reads mipmaps, and without the full chain the texture would be
    // incomplete and not sample properly.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Materials tile their textures.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    owned_.push_back(texture);
    return texture;
}

GLuint GlTextures::Sprite(std::string_view key) {
    if (key.empty()) {
        return white_;
    }
    if (const auto found = sprites_.find(key); found != sprites_.end()) {
        return found->second;
    }
    // Stays white unless the upload below succeeds.
    GLuint texture = white_;
    try {
        const auto path = catalog_.PathOf(key);
        if (!path) {
            throw AssetError(fmt::format("sprite \"{}\": no asset has this key", key));
        }
        texture = Upload(FlippedRows(LoadPng(*path)));
    } catch (const AssetError& error) {
        // Only AssetError is absorbed; another exception passes through and leaves the key
        // unrecorded.
        LogError("{}; drawn white", error.what());
    }
    // Storing white under a failed key is what keeps the file from being tried, and the error
    // logged, again. `owned_` does not gain a second entry for white, so it is deleted once.
    sprites_.emplace(std::string(key), texture);
    return texture;
}

GLuint GlTextures::UploadFont(const FontAtlas& font) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are one byte per texel, and the default alignment of 4 would misread a width that is
    // not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up top first, without flipping, which matches the glyphs' v counted down from the
    // top row.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.width(), font.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 font.pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamped, unlike sprites, so that filtering at one edge of the atlas does not pick up texels
    // from the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampled as white with the coverage as alpha, so text shares the sprites' shader.
    // One channel at a time: OpenGL ES 3.0 has no GL_TEXTURE_SWIZZLE_RGBA.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    owned_.push_back(texture);
    return texture;
}

}  // namespace engine::render
