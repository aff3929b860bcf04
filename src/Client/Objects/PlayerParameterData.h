#pragma once
// One upgradable ability of the player (cleaning speed, stack capacity, cleaning-tool width,
// pickup radius): its name and icon for the upgrade pop-up, one entry per level (level 0
// first) and the current level, which is the player's progress and is replaced from the save
// at start. In JSON: {"parameterName", "parameterTag", "parameterIcon", "upgradesData": [...],
// "currentUpgradeLevel"}; "upgradesData" needs at least one level.

#include "Client/Objects/PlayerParameterUpgradeData.h"
#include "Client/Objects/RecordJson.h"
#include "Gannet/Tags/GNTag.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Client {

class PlayerParameterData {
public:
    const std::string& ParameterName() const { return parameterName; }
    const Gannet::GNTag& ParameterTag() const { return parameterTag; }
    /// The sprite's asset key.
    const std::string& ParameterIcon() const { return parameterIcon; }
    /// Level 0 first; never empty once read from JSON.
    const std::vector<PlayerParameterUpgradeData>& UpgradesData() const { return upgradesData; }
    int CurrentUpgradeLevel() const { return currentUpgradeLevel; }
    void SetCurrentUpgradeLevel(int level) { currentUpgradeLevel = level; }

    nlohmann::json ToJson() const;

private:
    std::string parameterName;
    Gannet::GNTag parameterTag = NoIdentifier<Gannet::GNTag>();
    std::string parameterIcon;
    std::vector<PlayerParameterUpgradeData> upgradesData;
    int currentUpgradeLevel = 0;

    friend void from_json(const nlohmann::json& json, PlayerParameterData& data);
};

/// Reads the keys above; any other key, or no level at all, is a Gannet::GNDataError.
void from_json(const nlohmann::json& json, PlayerParameterData& data);

}  // namespace Client
