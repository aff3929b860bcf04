#pragma once
// An amount of one item: the item's tag (a tag of the "Items" group) and a count. Prices,
// payments and wishes are Costs; a Cost inside a database record is the live value the
// services change while the game runs. In JSON: {"costTag": <identifier>, "count": 5}.

#include "Client/Objects/RecordJson.h"
#include "Gannet/Tags/GNTag.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Client {

class Cost {
public:
    Cost() = default;
    Cost(Gannet::GNTag costTag, int count) : costTag(std::move(costTag)), count(count) {}

    const Gannet::GNTag& CostTag() const { return costTag; }
    void SetCostTag(Gannet::GNTag tag) { costTag = std::move(tag); }
    int Count() const { return count; }
    void SetCount(int value) { count = value; }

    nlohmann::json ToJson() const;

private:
    Gannet::GNTag costTag = NoIdentifier<Gannet::GNTag>();
    int count = 0;

    friend void from_json(const nlohmann::json& json, Cost& cost);
};

/// Reads {"costTag", "count"} (each optional); any other key, or a count below 0, is a
/// Gannet::GNDataError.
void from_json(const nlohmann::json& json, Cost& cost);

}  // namespace Client
