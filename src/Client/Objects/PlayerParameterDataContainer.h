#pragma once
// The saved form of a player parameter: its level. Stored as compact JSON: {"currentLevel":2}.

#include <nlohmann/json.hpp>

namespace Client {

class PlayerParameterData;

class PlayerParameterDataContainer {
public:
    int currentLevel = 0;

    /// Copies the record's current level.
    void Setup(const PlayerParameterData& data);

    nlohmann::ordered_json ToJson() const;
};

/// Reads {"currentLevel"} (optional); any other key or a value of the wrong kind is a
/// Gannet::GNDataError.
void from_json(const nlohmann::json& json, PlayerParameterDataContainer& container);

}  // namespace Client
