/*
 * Converts a player parameter, with its list of levels, to and from JSON. Reading checks the keys,
 * fills the fields and only then verifies that a level exists.
 */
#include "Client/Objects/PlayerParameterData.h"

#include "Gannet/Core/GNDataError.h"
#include "Gannet/Core/GNDataJson.h"

namespace Client {

nlohmann::json PlayerParameterData::ToJson() const {
    return nlohmann::json{{"parameterName", parameterName},
                          {"parameterTag", WriteDataIdentifier(parameterTag)},
                          {"parameterIcon", parameterIcon},
                          {"upgradesData", WriteRecords(upgradesData)},
                          {"currentUpgradeLevel", currentUpgradeLevel}};
}

void from_json(const nlohmann::json& json, PlayerParameterData& data) {
    Gannet::GNCheckRecord(json, {"parameterName", "parameterTag", "parameterIcon", "upgradesData",
                                 "currentUpgradeLevel"});
    Gannet::GNReadKey(json, "parameterName", data.parameterName);
    ReadIdentifierKey(json, "parameterTag", data.parameterTag);
    Gannet::GNReadKey(json, "parameterIcon", data.parameterIcon);
    // Order matters, as an entry's position is its level: two entries give levels 0 and 1.
    Gannet::GNReadKey(json, "upgradesData", data.upgradesData);
    Gannet::GNReadKey(json, "currentUpgradeLevel", data.currentUpgradeLevel);
    // A parameter's value is the entry at its level, so there must be a level 0.
    if (data.upgradesData.empty()) {
        // Reached for an explicit empty list and, in a fresh record, for a missing key.
        throw Gannet::GNDataError(".upgradesData: needs at least one level");
    }
}

}  // namespace Client
