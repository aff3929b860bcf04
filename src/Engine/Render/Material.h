#pragma once
// A material: the colour and the optional texture a mesh is drawn with, with the texture's
// tiling and offset. Material files live under assets/materials:
//
//     { "color": [0.2, 0.5, 0.9, 1], "texture": "sprites/Waves",
//       "tiling": [8, 8], "offset": [0, 0] }
//
// Every key is optional (white, no texture, tiling 1, offset 0). Renderers that name the same
// material share one instance, so changing it (scrolling a sea's offset) changes them all.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AssetCatalog;

class Material {
public:
    /// The texture property name of the main (only) texture.
    static constexpr std::string_view kMainTexture = "_MainTex";

    /// Reads the material of `key` from the catalog. Throws AssetError naming the file for a
    /// missing key, malformed JSON, an unknown key, a value of the wrong kind, or a texture key
    /// the catalog lacks.
    static Material Load(const AssetCatalog& catalog, std::string_view key);

    /// The asset key it was loaded from; empty for a material made in code.
    const std::string& key() const { return key_; }

    /// Multiplies the texture (straight alpha).
    glm::vec4 color{1.0f};
    /// The sprite key of the main texture; empty for none.
    std::string texture;
    /// Texture coordinates are uv * tiling + offset; the texture repeats.
    glm::vec2 tiling{1.0f};
    glm::vec2 offset{0.0f};

    /// Whether `property` names one of this material's textures.
    bool HasTexture(std::string_view property) const { return property == kMainTexture; }
    /// The offset of the texture `property`. Throws std::invalid_argument for an unknown one.
    glm::vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const glm::vec2& value);
    /// The tiling of the texture `property`. Throws std::invalid_argument for an unknown one.
    glm::vec2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, const glm::vec2& value);

private:
    void CheckProperty(std::string_view property) const;

    std::string key_;
};

}  // namespace engine
