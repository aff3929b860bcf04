/*
 * Copies a parameter's level into its saved form and converts that form to and from JSON.
 */
#include "Client/Objects/PlayerParameterDataContainer.h"

#include "Client/Objects/PlayerParameterData.h"
#include "Gannet/Core/GNDataJson.h"

namespace Client {

void PlayerParameterDataContainer::Setup(const PlayerParameterData& data) {
    // Only the level is taken; name, icon and prices are not part of the save.
    currentLevel = data.CurrentUpgradeLevel();
}

nlohmann::ordered_json PlayerParameterDataContainer::ToJson() const {
    return nlohmann::ordered_json{{"currentLevel", currentLevel}};
}

void from_json(const nlohmann::json& json, PlayerParameterDataContainer& container) {
    Gannet::GNCheckRecord(json, {"currentLevel"});
    Gannet::GNReadKey(json, "currentLevel", container.currentLevel);
}

}  // namespace Client
