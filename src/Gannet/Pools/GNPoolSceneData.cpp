/*
 * Writes one scene's pool sizes to JSON and reads them back under the same five keys, with the
 * scene nested as its own name and id.
 */
#include "Gannet/Pools/GNPoolSceneData.h"

#include "Gannet/Core/GNDataJson.h"

namespace Gannet {

nlohmann::json GNPoolSceneData::ToJson() const {
    return nlohmann::json{{"_scene", {{"_name", _scene.Name()}, {"_id", _scene.Id()}}},
                          {"_customSettings", _customSettings},
                          {"_maxPoolSize", _maxPoolSize},
                          {"_defaultCapacity", _defaultCapacity},
                          {"_spawnOnInitCount", _spawnOnInitCount}};
}

void from_json(const nlohmann::json& json, GNPoolSceneData& data) {
    // Checked before the first assignment, so a record refused here leaves data unchanged.
    GNCheckRecord(json, {"_scene", "_customSettings", "_maxPoolSize", "_defaultCapacity",
                         "_spawnOnInitCount"});
    // Without a _scene key, the scene already in data stays.
    if (const auto scene = json.find("_scene"); scene != json.end()) {
        try {
            const GNTypeContainer holder = GNReadTypeContainer(*scene, {});
            data._scene = GNScene(holder.Id(), holder.Name());
        } catch (const GNDataError& error) {
            // The nested error is passed on with the key it arose under, so the message points
            // into the outer record.
            detail::ThrowBelow("._scene", error);
        }
    }
    GNReadKey(json, "_customSettings", data._customSettings);
    GNReadKey(json, "_maxPoolSize", data._maxPoolSize);
    GNReadKey(json, "_defaultCapacity", data._defaultCapacity);
    GNReadKey(json, "_spawnOnInitCount", data._spawnOnInitCount);
}

}  // namespace Gannet
