/*
 * Converts a product to and from JSON, nesting its price as an object of its own.
 */
#include "Client/Objects/Product.h"

#include "Gannet/Core/GNDataJson.h"

namespace Client {

nlohmann::json Product::ToJson() const {
    return nlohmann::json{{"tag", WriteDataIdentifier(tag)},
                          {"prefab", WriteDataIdentifier(prefab)},
                          {"icon", icon},
                          {"cost", cost.ToJson()}};
}

void from_json(const nlohmann::json& json, Product& product) {
    Gannet::GNCheckRecord(json, {"tag", "prefab", "icon", "cost"});
    ReadIdentifierKey(json, "tag", product.tag);
    ReadIdentifierKey(json, "prefab", product.prefab);
    Gannet::GNReadKey(json, "icon", product.icon);
    // The nested price follows Cost's own rules, so an unknown key or negative count inside it is
    // an error too.
    Gannet::GNReadKey(json, "cost", product.cost);
}

}  // namespace Client
