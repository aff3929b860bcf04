#include "Engine/Render/MaterialStore.h"

#include "Engine/Assets/AssetError.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// Which store serves which scene graph. Main thread only.
std::vector<std::pair<const SceneGraph*, MaterialStore*>>& Stores() {
    static std::vector<std::pair<const SceneGraph*, MaterialStore*>> stores;
    return stores;
}

}  // namespace

MaterialStore::MaterialStore(const SceneGraph& graph, const AssetCatalog& catalog)
    : catalog_(catalog) {
    auto& stores = Stores();
    if (std::any_of(stores.begin(), stores.end(),
                    [&](const auto& entry) { return entry.first == &graph; })) {
        throw std::logic_error("this scene graph has a material store already");
    }
    stores.emplace_back(&graph, this);
}

MaterialStore::~MaterialStore() {
    std::erase_if(Stores(), [this](const auto& entry) { return entry.second == this; });
}

std::shared_ptr<Material> MaterialStore::Get(std::string_view key) {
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
    entries_.push_back({std::string(key), material});
    return material;
}

MaterialStore& MaterialStore::Of(const SceneGraph& graph) {
    for (const auto& [served, store] : Stores()) {
        if (served == &graph) {
            return *store;
        }
    }
    throw std::logic_error("no material store serves this scene graph");
}

}  // namespace engine
