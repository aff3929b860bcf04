/*
 * Extracts the progress of a purchasable item and converts it to and from JSON.
 */
#include "Client/Objects/PurchasedItemDataContainer.h"

#include "Client/Objects/PurchasedItemData.h"
#include "Gannet/Core/GNDataJson.h"

namespace Client {

void PurchasedItemDataContainer::Setup(const PurchasedItemData& data) {
    isUnlock = data.IsUnlock();
    // Clearing first lets Setup be called again without piling up counts.
    paidCount.clear();
    for (const Cost& paid : data.Paid()) {
        // Only the count is kept, so its position alone ties it to an item kind.
        paidCount.push_back(paid.Count());
    }
}

nlohmann::ordered_json PurchasedItemDataContainer::ToJson() const {
    nlohmann::ordered_json json;
    // ordered_json keeps insertion order, so these assignments fix the member order in the text.
    json["isUnlock"] = isUnlock;
    json["paidCount"] = paidCount;
    return json;
}

void from_json(const nlohmann::json& json, PurchasedItemDataContainer& container) {
    Gannet::GNCheckRecord(json, {"isUnlock", "paidCount"});
    Gannet::GNReadKey(json, "isUnlock", container.isUnlock);
    Gannet::GNReadKey(json, "paidCount", container.paidCount);
}

}  // namespace Client
