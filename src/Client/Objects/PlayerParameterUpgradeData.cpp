/*
 * Converts one upgrade level to and from JSON; the price is read as a count, so a negative one is
 * refused, while the value may be any float.
 */
#include "Client/Objects/PlayerParameterUpgradeData.h"

#include "Client/Objects/RecordJson.h"
#include "Gannet/Core/GNDataJson.h"

namespace Client {

nlohmann::json PlayerParameterUpgradeData::ToJson() const {
    return nlohmann::json{{"price", price}, {"value", value}};
}

void from_json(const nlohmann::json& json, PlayerParameterUpgradeData& data) {
    Gannet::GNCheckRecord(json, {"price", "value"});
    ReadCountKey(json, "price", data.price);
    Gannet::GNReadKey(json, "value", data.value);
}

}  // namespace Client
