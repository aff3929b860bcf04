#pragma once
// One template's pool data as the pools database holds it: sizes, asset key and the sizes
// for particular scenes. In JSON, one object with all their keys.

#include "Gannet/Pools/GNPoolSceneData.h"
#include "Gannet/Pools/GNPrefabData.h"

#include <nlohmann/json_fwd.hpp>

#include <utility>
#include <vector>

namespace Gannet {

class GNSplitPrefabData : public GNPrefabData {
public:
    GNSplitPrefabData() = default;
    GNSplitPrefabData(GNPrefabData prefabData, std::vector<GNPoolSceneData> poolSceneData)
        : GNPrefabData(std::move(prefabData)), _poolSceneData(std::move(poolSceneData)) {}

    const std::vector<GNPoolSceneData>& PoolSceneData() const { return _poolSceneData; }

    nlohmann::json ToJson() const;

private:
    std::vector<GNPoolSceneData> _poolSceneData;

    friend void from_json(const nlohmann::json& json, GNSplitPrefabData& data);
};

/// Reads {"_collectionChecks", "_maxPoolSize", "_defaultCapacity", "_spawnOnInitCount",
/// "_prefabAssetReference", "_poolSceneData"}; any other key is a GNDataError.
void from_json(const nlohmann::json& json, GNSplitPrefabData& data);

}  // namespace Gannet
