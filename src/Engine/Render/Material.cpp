/*
 * Builds a Material from its JSON file and guards access to its texture properties. Load goes from
 * key to path through the catalog, parses the file, then lets each field present overwrite a
 * default, so an absent field keeps the class's value. The field checks throw an AssetError that
 * names the file. The property getters and setters go through CheckProperty before they touch
 * offset or tiling.
 */
#include "Engine/Render/Material.h"

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

using nlohmann::json;

// N fixes the length exactly: a tiling of [8] or [8, 8, 1] is refused, not padded or cut.
template <int N>
glm::vec<N, float> ReadVector(const json& value, std::string_view field, const std::string& file) {
    glm::vec<N, float> result;
    bool valid = value.is_array() && value.size() == N;
    // Stops at the first bad element, so result may be partly unset after the loop; it is returned
    // only while valid still holds.
    for (int i = 0; valid && i < N; ++i) {
        const json& item = value[static_cast<std::size_t>(i)];
        valid = item.is_number() && std::isfinite(item.get<double>());
        if (valid) {
            result[i] = item.get<float>();
        }
    }
    if (!valid) {
        throw AssetError(fmt::format("{}: field \"{}\": expected an array of {} numbers, got {}",
                                     file, field, N, JsonExcerpt(value)));
    }
    return result;
}

}  // namespace

Material Material::Load(const AssetCatalog& catalog, std::string_view key) {
    const auto path = catalog.PathOf(key);
    if (!path) {
        throw AssetError(fmt::format("material \"{}\": no asset has this key", key));
    }
    const std::string file = path->generic_string();
    const json document = ReadJsonFile(*path);
    if (!document.is_object()) {
        throw AssetError(
            fmt::format("{}: expected a material object, got {}", file, JsonKindName(document)));
    }
    Material material;
    material.key_ = std::string(key);
    // Values go straight into the local material; a throw part way drops it, so the caller gets a
    // complete material or none.
    for (const auto& [field, value] : document.items()) {
        if (field == "color") {
            material.color = ReadVector<4>(value, field, file);
        } else if (field == "tiling") {
            material.tiling = ReadVector<2>(value, field, file);
        } else if (field == "offset") {
            material.offset = ReadVector<2>(value, field, file);
        } else if (field == "texture") {
            if (!value.is_string()) {
                throw AssetError(fmt::format("{}: field \"texture\": expected a sprite key, got {}",
                                             file, JsonKindName(value)));
            }
            material.texture = value.get<std::string>();
            // An empty string passes as no texture. Other keys are looked up now, so that a
            // misspelt one fails at load.
            if (!material.texture.empty() && !catalog.Has(material.texture)) {
                throw AssetError(fmt::format("{}: field \"texture\": no asset has the key \"{}\"",
                                             file, Excerpt(material.texture)));
            }
        } else {
            // A misspelt field such as "colour" ends here instead of quietly leaving the default
            // in place.
            throw AssetError(fmt::format(
                "{}: unknown field \"{}\" (a material has color, texture, tiling, offset)", file,
                Excerpt(field)));
        }
    }
    return material;
}

void Material::CheckProperty(std::string_view property) const {
    if (!HasTexture(property)) {
        throw std::invalid_argument(
            fmt::format("material \"{}\" has no texture \"{}\" (its texture is \"{}\")", key_,
                        property, kMainTexture));
    }
}

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    CheckProperty(property);
    return offset;
}

void Material::SetTextureOffset(std::string_view property, const glm::vec2& value) {
    // The check comes first, so an unknown property throws with offset unchanged.
    CheckProperty(property);
    offset = value;
}

glm::vec2 Material::GetTextureScale(std::string_view property) const {
    CheckProperty(property);
    return tiling;
}

void Material::SetTextureScale(std::string_view property, const glm::vec2& value) {
    CheckProperty(property);
    tiling = value;
}

}  // namespace engine
