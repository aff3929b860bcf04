/*
 * Holds the layer names in an array indexed by layer number, where an empty string marks a layer
 * without a name. The built-in names go in first, and the settings asset is then checked entry by
 * entry against what the array already holds. Both lookups read that same array, so a name leads
 * to at most one layer.
 */
#include "Engine/Assets/Layers.h"

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

constexpr std::string_view kSettingsKey = "settings/Layers";

}  // namespace

Layers::Layers() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

// Delegating first puts the built-in names in place, so the file's entries are checked against
// them too; with no settings asset they are all there is.
Layers::Layers(const AssetCatalog& catalog) : Layers() {
    const auto path = catalog.PathOf(kSettingsKey);
    if (!path) {
        return;
    }
    const std::string file = path->generic_string();
    const nlohmann::json document = ReadJsonFile(*path);
    if (!document.is_object()) {
        throw AssetError(
            fmt::format("{}: expected an object, got {}", file, JsonKindName(document)));
    }
    for (const auto& item : document.items()) {
        if (item.key() != "layers") {
            throw AssetError(fmt::format("{}: unknown key \"{}\"", file, Excerpt(item.key())));
        }
    }
    const auto layers = document.find("layers");
    if (layers == document.end()) {
        return;
    }
    if (!layers->is_object()) {
        throw AssetError(fmt::format("{}: field \"layers\": expected an object, got {}", file,
                                     JsonKindName(*layers)));
    }
    for (const auto& [name, value] : layers->items()) {
        const auto index = JsonIndex(value, kCount);
        if (!index) {
            throw AssetError(fmt::format("{}: layer \"{}\": expected a layer 0..31, got {}", file,
                                         Excerpt(name), JsonExcerpt(value)));
        }
        // An empty name must stop here: IndexOf() finds nothing for it, so on a free layer it
        // would pass both checks below.
        if (name.empty()) {
            throw AssetError(fmt::format("{}: a layer name must not be empty", file));
        }
        // Repeating a built-in pair is accepted: "Water": 4 passes, while "Water": 9 fails because
        // the name already belongs to 4.
        if (const auto taken = IndexOf(name); taken && *taken != *index) {
            throw AssetError(fmt::format("{}: layer \"{}\": the name is already layer {}", file,
                                         Excerpt(name), *taken));
        }
        std::string& slot = names_[static_cast<std::size_t>(*index)];
        // The reverse check, one name per layer: "Ground": 0 fails because layer 0 already holds
        // "Default".
        if (!slot.empty() && slot != name) {
            throw AssetError(fmt::format("{}: layer \"{}\": layer {} is already named \"{}\"", file,
                                         Excerpt(name), *index, Excerpt(slot)));
        }
        slot = name;
    }
}

std::string_view Layers::NameOf(int index) const {
    if (index < 0 || index >= kCount) {
        return {};
    }
    return names_[static_cast<std::size_t>(index)];
}

std::optional<int> Layers::IndexOf(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them, layer 3 among the built-ins.
    if (name.empty()) {
        return std::nullopt;
    }
    for (int i = 0; i < kCount; ++i) {
        if (names_[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace engine
