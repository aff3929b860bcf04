/*
 * Serves graph assets from a cache by key, reading a file through the catalog on a miss. Load and
 * Add both touch the cache only after reading has succeeded, so an exception leaves it as it was.
 */
#include "Engine/Graphs/GraphAssets.h"

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Graphs/GraphAssetReader.h"

#include <fmt/format.h>

namespace engine::graphs {

GraphAssets::GraphAssets(const AssetCatalog& catalog, const ValueTypes& types,
                         const TaskRegistry& tasks)
    : catalog_(catalog), types_(types), tasks_(tasks) {}

std::shared_ptr<const GraphAsset> GraphAssets::Load(std::string_view key) {
    if (const auto cached = cache_.find(key); cached != cache_.end()) {
        return cached->second;
    }
    const auto path = catalog_.PathOf(key);
    if (!path) {
        throw AssetError(fmt::format("cannot load graph '{}': no asset has this key", key));
    }
    auto asset = ReadGraphFile(*path, std::string(key), types_, tasks_);
    cache_.emplace(std::string(key), asset);
    return asset;
}

std::shared_ptr<const GraphAsset> GraphAssets::Add(const std::string& key,
                                                   const nlohmann::json& document) {
    // There is no file here, so the key stands in for its name in messages.
    auto asset = ReadGraphAsset(document, key, key, types_, tasks_);
    // Owners holding the replaced asset keep it alive through their shared_ptr.
    cache_.insert_or_assign(key, asset);
    return asset;
}

}  // namespace engine::graphs
