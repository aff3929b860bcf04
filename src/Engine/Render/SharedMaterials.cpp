#include "Engine/Render/SharedMaterials.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

namespace {

struct SharedEntry {
    const SceneGraph* graph;
    std::string key;
    std::weak_ptr<Material> material;
};

// Weak, so that the list owns nothing: an entry whose renderers are all gone is expired, and
// a graph made later at the same address never meets a live material of the old one.
std::vector<SharedEntry>& Entries() {
    static std::vector<SharedEntry> entries;
    return entries;
}

}  // namespace

std::shared_ptr<Material> LoadSharedMaterial(const SceneGraph& graph, const AssetCatalog& catalog,
                                             std::string_view key) {
    auto& entries = Entries();
    std::erase_if(entries, [](const SharedEntry& entry) { return entry.material.expired(); });
    for (const SharedEntry& entry : entries) {
        if (entry.graph == &graph && entry.key == key) {
            return entry.material.lock();
        }
    }
    auto material = std::make_shared<Material>(Material::Load(catalog, key));
    entries.push_back({&graph, std::string(key), material});
    return material;
}

}  // namespace engine
