/*
 * Answers questions about a purchase by asking whichever service holds its tag. IsUnlock and Due
 * go through With, which tries buildings first, while Sells and FirstUnknown only test membership.
 */
#include "Client/Features/PayZoneModule/ZonePurchases.h"

#include "Client/Objects/ItemCount.h"

#include <algorithm>
#include <cstdint>

namespace Client {

bool ZonePurchases::Sells(const Gannet::GNTag& tag) const {
    return buildings_->HasElement(tag) || workers_->HasElement(tag);
}

bool ZonePurchases::IsUnlock(const Gannet::GNTag& tag) const {
    return With(tag, [&tag](const auto& service) { return service.IsUnlock(tag); });
}

bool ZonePurchases::AllUnlocked(const std::vector<Gannet::GNTag>& tags) const {
    return std::ranges::all_of(tags, [this](const Gannet::GNTag& tag) { return IsUnlock(tag); });
}

const Gannet::GNTag* ZonePurchases::FirstUnknown(const std::vector<Gannet::GNTag>& tags) const {
    const auto unknown =
        std::ranges::find_if(tags, [this](const Gannet::GNTag& tag) { return !Sells(tag); });
    // Points into the caller's list, so it is valid only while that list is unchanged.
    return unknown != tags.end() ? &*unknown : nullptr;
}

int ZonePurchases::Due(const Gannet::GNTag& tag) const {
    return With(tag, [&tag](const auto& service) {
        std::int64_t due = 0;
        for (const Cost& cost : service.GetCost(tag)) {
            // A negative remainder counts as 0 and cannot offset another entry: 5 and -2 give 5,
            // not 3.
            due += std::max(0, service.GetCostCount(tag, cost.CostTag()));
        }
        return ClampItemCount(due);
    });
}

}  // namespace Client
