/*
 * Writes a screen as its base container's JSON plus two widget arrays, and reads the same keys
 * back.
 */
#include "Gannet/UI/GNScreenContainer.h"

#include "Gannet/Core/GNDataJson.h"

namespace Gannet {

nlohmann::json GNScreenContainer::ToJson() {
    nlohmann::json json = GNTypeContainer::ToJson();
    json["buttonContainers"] = GNToJson(buttonContainers);
    json["toggleContainers"] = GNToJson(toggleContainers);
    return json;
}

void from_json(const nlohmann::json& json, GNScreenContainer& container) {
    // The base reader is told of the two extra keys because it refuses unknown ones; this
    // assignment sets only the base part.
    static_cast<GNTypeContainer&>(container) =
        GNReadTypeContainer(json, {"buttonContainers", "toggleContainers"});
    GNReadKey(json, "buttonContainers", container.buttonContainers);
    GNReadKey(json, "toggleContainers", container.toggleContainers);
}

}  // namespace Gannet
