/*
 * Converts a template entry to and from JSON, leaving name and id to GNTypeContainer and adding
 * only the pool data.
 */
#include "Gannet/Pools/GNPrefabContainer.h"

#include "Gannet/Core/GNDataJson.h"

namespace Gannet {

nlohmann::json GNPrefabContainer::ToJson() {
    nlohmann::json json = GNTypeContainer::ToJson();
    json["_prefabData"] = _prefabData.ToJson();
    return json;
}

void from_json(const nlohmann::json& json, GNPrefabContainer& container) {
    // Assigns the base part only; _prefabData is untouched until the next line.
    static_cast<GNTypeContainer&>(container) = GNReadTypeContainer(json, {"_prefabData"});
    GNReadKey(json, "_prefabData", container._prefabData);
}

}  // namespace Gannet
