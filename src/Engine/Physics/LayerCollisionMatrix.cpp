/*
 * Keeps a bit mask for each of 32 layers, telling which layers it meets, and builds this table
 * from JSON settings. Load finds the settings file in the catalog and hands its content to
 * FromJson, which starts with everything meeting and clears one pair per entry through
 * SetCollision. SetCollision writes both rows of a pair, so Collide and MaskOf can answer from a
 * single row.
 */
#include "Engine/Physics/LayerCollisionMatrix.h"

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/JsonFile.h"
#include "Engine/Assets/Layers.h"
#include "Engine/Core/Excerpt.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view kSettingsKey = "settings/Physics";
// Has to agree with the size of masks_ and with the bits of a LayerMask, since a layer number
// indexes the one and selects a bit in the other.
constexpr int kLayerCount = 32;

bool InRange(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

// A layer by name or number; `where` says which entry it is in errors.
int ReadLayer(const nlohmann::json& value, const Layers& layers, std::string_view source,
              std::string_view where) {
    // Strings are only ever looked up as names: "9" in quotes means a layer called 9, not layer
    // number 9.
    if (value.is_string()) {
        const auto& name = value.get_ref<const std::string&>();
        if (const auto index = layers.IndexOf(name)) {
            return *index;
        }
        throw AssetError(
            fmt::format("{}: {}: no layer is named \"{}\"", source, where, Excerpt(name)));
    }
    if (const auto index = JsonIndex(value, kLayerCount)) {
        return *index;
    }
    throw AssetError(fmt::format("{}: {}: expected a layer name or a layer 0..31, got {}", source,
                                 where, JsonExcerpt(value)));
}

}  // namespace

LayerCollisionMatrix::LayerCollisionMatrix() {
    masks_.fill(kAllLayers);
}

LayerCollisionMatrix LayerCollisionMatrix::Load(const AssetCatalog& catalog, const Layers& layers) {
    const auto path = catalog.PathOf(kSettingsKey);
    if (!path) {
        return LayerCollisionMatrix();
    }
    return FromJson(ReadJsonFile(*path), layers, path->generic_string());
}

LayerCollisionMatrix LayerCollisionMatrix::FromJson(const nlohmann::json& document,
                                                    const Layers& layers, std::string_view source) {
    if (!document.is_object()) {
        throw AssetError(
            fmt::format("{}: expected an object, got {}", source, JsonKindName(document)));
    }
    // Refusing other keys turns a misspelt "ignoredPairs" into an error; otherwise the file would
    // load as if it ignored nothing.
    for (const auto& item : document.items()) {
        if (item.key() != "ignoredPairs") {
            throw AssetError(fmt::format("{}: unknown key \"{}\"", source, Excerpt(item.key())));
        }
    }
    LayerCollisionMatrix matrix;
    const auto pairs = document.find("ignoredPairs");
    if (pairs == document.end()) {
        return matrix;
    }
    if (!pairs->is_array()) {
        throw AssetError(fmt::format("{}: field \"ignoredPairs\": expected an array, got {}",
                                     source, JsonKindName(*pairs)));
    }
    for (std::size_t i = 0; i < pairs->size(); ++i) {
        const nlohmann::json& pair = (*pairs)[i];
        const std::string where = fmt::format("ignoredPairs[{}]", i);
        if (!pair.is_array() || pair.size() != 2) {
            throw AssetError(fmt::format("{}: {}: expected an array of two layers, got {}", source,
                                         where, JsonExcerpt(pair)));
        }
        const int a = ReadLayer(pair[0], layers, source, where);
        const int b = ReadLayer(pair[1], layers, source, where);
        // Clearing is repeatable, so a pair listed twice, or once in each order, gives the same
        // table as one entry.
        matrix.SetCollision(a, b, false);
    }
    return matrix;
}

// The range tests must stay in front, as they guard the array index.
bool LayerCollisionMatrix::Collide(int a, int b) const {
    return InRange(a) && InRange(b) && (masks_[static_cast<std::size_t>(a)] & LayerBit(b)) != 0;
}

void LayerCollisionMatrix::SetCollision(int a, int b, bool collide) {
    if (!InRange(a) || !InRange(b)) {
        throw std::out_of_range(
            fmt::format("layers {} and {}: a layer is within 0..{}", a, b, kLayerCount - 1));
    }
    // For a = 2, b = 5 and collide false, row 2 loses bit 5 and row 5 loses bit 2. When a equals
    // b, both references are the same row and the same bit is changed twice, with no further
    // effect.
    LayerMask& rowA = masks_[static_cast<std::size_t>(a)];
    LayerMask& rowB = masks_[static_cast<std::size_t>(b)];
    if (collide) {
        rowA |= LayerBit(b);
        rowB |= LayerBit(a);
    } else {
        rowA &= ~LayerBit(b);
        rowB &= ~LayerBit(a);
    }
}

// PhysicsScene gives this mask to Bullet when a body is added, so a body that changes layer has to
// be removed and added again.
LayerMask LayerCollisionMatrix::MaskOf(int layer) const {
    return InRange(layer) ? masks_[static_cast<std::size_t>(layer)] : LayerMask{0};
}

}  // namespace engine
