/*
 * Converts a scene's name and path to and from a two-key JSON object.
 */
#include "Gannet/Scenes/GNSceneAsset.h"

#include "Gannet/Core/GNDataJson.h"

namespace Gannet {

nlohmann::json GNSceneAsset::ToJson() const {
    return nlohmann::json{{"_sceneName", _sceneName}, {"_scenePath", _scenePath}};
}

void from_json(const nlohmann::json& json, GNSceneAsset& asset) {
    // Runs first, so a record with an unknown key changes nothing in asset.
    GNCheckRecord(json, {"_sceneName", "_scenePath"});
    GNReadKey(json, "_sceneName", asset._sceneName);
    GNReadKey(json, "_scenePath", asset._scenePath);
}

}  // namespace Gannet
