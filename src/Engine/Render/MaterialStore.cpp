/*
 * Hands out one shared Material per key for a scene graph, loading on first request and keeping
 * just weak references, so the holders decide how long it lives.
 */
#include "Engine/Render/MaterialStore.h"

#include "Engine/Assets/AssetError.h"

#include <stdexcept>

namespace engine {

MaterialStore::MaterialStore(const SceneGraph& graph, const AssetCatalog& catalog)
    : catalog_(catalog), served_(graph, *this, "this scene graph has a material store already") {}

std::shared_ptr<Material> MaterialStore::Get(std::string_view key) {
    // Expired entries go first: a leftover one with the same key would match below and its lock()
    // would return null.
    std::erase_if(entries_, [](const Entry& entry) { return entry.material.expired(); });
    for (const Entry& entry : entries_) {
        if (entry.key == key) {
            return entry.material.lock();
        }
    }
    std::shared_ptr<Material> material;
    try {
        material = std::make_shared<Material>(Material::Load(catalog_, key));
    } catch (const AssetError&) {
        if (onAssetError) {
            onAssetError();
        }
        throw;
    }
    // Reached only after a successful load, so a failed key is read again next time.
    entries_.push_back({std::string(key), material});
    return material;
}

MaterialStore& MaterialStore::Of(const SceneGraph& graph) {
    if (MaterialStore* store = GraphService<MaterialStore>::Find(graph)) {
        return *store;
    }
    throw std::logic_error("no material store serves this scene graph");
}

}  // namespace engine
