#pragma once
// The saved form of a PurchasedItemData: its unlock flag and its paid counts in order. Stored
// as compact JSON with the members in this order: {"isUnlock":false,"paidCount":[120]}.

#include <nlohmann/json.hpp>

#include <vector>

namespace Client {

class PurchasedItemData;

class PurchasedItemDataContainer {
public:
    bool isUnlock = false;
    std::vector<int> paidCount;

    /// Copies the flag and makes `paidCount` anew: one count per `paid` entry, in order.
    void Setup(const PurchasedItemData& data);

    /// The members in declaration order.
    nlohmann::ordered_json ToJson() const;
};

/// Reads {"isUnlock", "paidCount"} (each optional); any other key or a value of the wrong kind
/// is a Gannet::GNDataError.
void from_json(const nlohmann::json& json, PurchasedItemDataContainer& container);

}  // namespace Client
