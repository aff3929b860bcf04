#pragma once
// One level of a player parameter: the cash that buys it (never charged for level 0) and the
// parameter's value while at it. In JSON: {"price": 50, "value": 1.5}.

#include <nlohmann/json.hpp>

namespace Client {

class PlayerParameterUpgradeData {
public:
    int Price() const { return price; }
    float Value() const { return value; }

    nlohmann::json ToJson() const;

private:
    int price = 0;
    float value = 0.0f;

    friend void from_json(const nlohmann::json& json, PlayerParameterUpgradeData& data);
};

/// Reads {"price", "value"} (each optional); any other key, or a price below 0, is a
/// Gannet::GNDataError.
void from_json(const nlohmann::json& json, PlayerParameterUpgradeData& data);

}  // namespace Client
