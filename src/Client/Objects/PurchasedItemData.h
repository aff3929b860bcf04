#pragma once
// One thing the player buys by paying into a pay zone: a building or a worker. `cost` is the
// full price, one entry per item kind; `paid` counts what has been paid towards each entry,
// by position, and carries the same item tags. The unlock flag and the paid counts are the
// player's progress: the services replace them from the save at start.
//
// In JSON: {"tag", "isUnlock", "cost": [<Cost>...], "paid": [<Cost>...]}. "paid" may be left
// out (then it is the cost's item kinds with nothing paid); when given it must list the cost's
// item kinds in the same order.

#include "Client/Objects/Cost.h"
#include "Client/Objects/RecordJson.h"
#include "Gannet/Tags/GNTag.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <vector>

namespace Client {

class PurchasedItemData {
public:
    const Gannet::GNTag& Tag() const { return tag; }
    bool IsUnlock() const { return isUnlock; }
    void SetIsUnlock(bool value) { isUnlock = value; }
    const std::vector<Client::Cost>& Cost() const { return cost; }
    const std::vector<Client::Cost>& Paid() const { return paid; }
    /// Sets the paid count of entry `index`. Throws std::out_of_range past the last entry.
    void SetPaidCount(std::size_t index, int count) { paid.at(index).SetCount(count); }

    nlohmann::json ToJson() const;

private:
    Gannet::GNTag tag = NoIdentifier<Gannet::GNTag>();
    bool isUnlock = false;
    std::vector<Client::Cost> cost;
    std::vector<Client::Cost> paid;

    friend void from_json(const nlohmann::json& json, PurchasedItemData& data);
};

/// Reads the keys above; any other key, or a "paid" that does not follow "cost", is a
/// Gannet::GNDataError.
void from_json(const nlohmann::json& json, PurchasedItemData& data);

}  // namespace Client
