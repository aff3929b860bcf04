#pragma once
// One kind of goods an issue zone hands out (bar food, loungers): its tag, the pool template of
// the object that stands for one unit, the icon shown in notifications and the price a visitor
// pays for one. In JSON: {"tag", "prefab", "icon", "cost"}.

#include "Client/Objects/Cost.h"
#include "Client/Objects/RecordJson.h"
#include "Gannet/Pools/GNPrefab.h"
#include "Gannet/Tags/GNTag.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Client {

class Product {
public:
    const Gannet::GNTag& Tag() const { return tag; }
    const Gannet::GNPrefab& Prefab() const { return prefab; }
    /// The sprite's asset key.
    const std::string& Icon() const { return icon; }
    const Client::Cost& Cost() const { return cost; }

    nlohmann::json ToJson() const;

private:
    Gannet::GNTag tag = NoIdentifier<Gannet::GNTag>();
    Gannet::GNPrefab prefab = NoIdentifier<Gannet::GNPrefab>();
    std::string icon;
    Client::Cost cost;

    friend void from_json(const nlohmann::json& json, Product& product);
};

/// Reads {"tag", "prefab", "icon", "cost"} (each optional); any other key is a
/// Gannet::GNDataError.
void from_json(const nlohmann::json& json, Product& product);

}  // namespace Client
