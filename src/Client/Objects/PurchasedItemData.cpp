/*
 * Converts a purchasable item to and from JSON and makes sure that its payments line up with its
 * price, entry by entry.
 */
#include "Client/Objects/PurchasedItemData.h"

#include "Gannet/Core/GNDataError.h"
#include "Gannet/Core/GNDataJson.h"

namespace Client {

nlohmann::json PurchasedItemData::ToJson() const {
    return nlohmann::json{{"tag", WriteDataIdentifier(tag)},
                          {"isUnlock", isUnlock},
                          {"cost", WriteRecords(cost)},
                          {"paid", WriteRecords(paid)}};
}

void from_json(const nlohmann::json& json, PurchasedItemData& data) {
    Gannet::GNCheckRecord(json, {"tag", "isUnlock", "cost", "paid"});
    ReadIdentifierKey(json, "tag", data.tag);
    Gannet::GNReadKey(json, "isUnlock", data.isUnlock);
    Gannet::GNReadKey(json, "cost", data.cost);
    Gannet::GNReadKey(json, "paid", data.paid);
    // With the key left out, a cost of 50 of one item gives one paid entry of that item with count
    // 0.
    if (!json.contains("paid")) {
        data.paid.clear();
        for (const Cost& entry : data.cost) {
            data.paid.emplace_back(entry.CostTag(), 0);
        }
        return;
    }
    // Payments are matched to the price by position, so the two lists must run in step.
    bool inStep = data.paid.size() == data.cost.size();
    // Sizes are compared first, so the loop never indexes past the cost list. An explicit empty
    // "paid" against one cost entry fails here, unlike a missing key.
    for (std::size_t i = 0; inStep && i < data.paid.size(); ++i) {
        inStep = data.paid[i].CostTag() == data.cost[i].CostTag();
    }
    if (!inStep) {
        throw Gannet::GNDataError(".paid: must list the item kinds of \"cost\" in the same order");
    }
}

}  // namespace Client
