/*
 * Adds the scene's file to the JSON that the base container reads and writes.
 */
#include "Gannet/Scenes/GNSceneContainer.h"

#include "Gannet/Core/GNDataJson.h"

namespace Gannet {

nlohmann::json GNSceneContainer::ToJson() {
    nlohmann::json json = GNTypeContainer::ToJson();
    json["_scene"] = _scene.ToJson();
    return json;
}

void from_json(const nlohmann::json& json, GNSceneContainer& container) {
    // Naming "_scene" here lets the base reader accept the key that is read next.
    static_cast<GNTypeContainer&>(container) = GNReadTypeContainer(json, {"_scene"});
    GNReadKey(json, "_scene", container._scene);
}

}  // namespace Gannet
