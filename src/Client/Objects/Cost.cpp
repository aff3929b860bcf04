/*
 * Converts a Cost to and from JSON, rejecting unknown keys before any field is read and negative
 * counts while reading.
 */
#include "Client/Objects/Cost.h"

#include "Gannet/Core/GNDataJson.h"

namespace Client {

nlohmann::json Cost::ToJson() const {
    return nlohmann::json{{"costTag", WriteDataIdentifier(costTag)}, {"count", count}};
}

void from_json(const nlohmann::json& json, Cost& cost) {
    Gannet::GNCheckRecord(json, {"costTag", "count"});
    ReadIdentifierKey(json, "costTag", cost.costTag);
    ReadCountKey(json, "count", cost.count);
}

}  // namespace Client
