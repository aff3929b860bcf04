/*
 * Converts one template's pool data to and from a single flat JSON object, in which the inherited
 * sizes and asset key sit beside the array of per-scene sizes.
 */
#include "Gannet/Pools/GNSplitPrefabData.h"

#include "Gannet/Core/GNDataJson.h"

namespace Gannet {

// A new field has to be added here, in the key list of from_json and in its reads, or it will not
// survive a round trip.
nlohmann::json GNSplitPrefabData::ToJson() const {
    nlohmann::json sceneData = nlohmann::json::array();
    for (const GNPoolSceneData& scene : _poolSceneData) {
        sceneData.push_back(scene.ToJson());
    }
    return nlohmann::json{
        {"_collectionChecks", _collectionChecks},         {"_maxPoolSize", _maxPoolSize},
        {"_defaultCapacity", _defaultCapacity},           {"_spawnOnInitCount", _spawnOnInitCount},
        {"_prefabAssetReference", _prefabAssetReference}, {"_poolSceneData", std::move(sceneData)}};
}

void from_json(const nlohmann::json& json, GNSplitPrefabData& data) {
    // The keys are checked before any field is written. The reads then fill data in place, so one
    // that throws leaves the earlier fields already changed.
    GNCheckRecord(json, {"_collectionChecks", "_maxPoolSize", "_defaultCapacity",
                         "_spawnOnInitCount", "_prefabAssetReference", "_poolSceneData"});
    GNReadKey(json, "_collectionChecks", data._collectionChecks);
    GNReadKey(json, "_maxPoolSize", data._maxPoolSize);
    GNReadKey(json, "_defaultCapacity", data._defaultCapacity);
    GNReadKey(json, "_spawnOnInitCount", data._spawnOnInitCount);
    GNReadKey(json, "_prefabAssetReference", data._prefabAssetReference);
    GNReadKey(json, "_poolSceneData", data._poolSceneData);
}

}  // namespace Gannet
