/*
 * Picks one goal from a snapshot and keeps no state: CheapestOffer narrows the purchases to one,
 * and the checks then run in order of priority, the first that holds deciding.
 */
#include "Client/Features/GuidanceModule/GuidanceChoice.h"

namespace Client {

namespace {

const GuidancePlace* CheapestOffer(const std::vector<GuidancePlace>& places) {
    const GuidancePlace* cheapest = nullptr;
    for (const GuidancePlace& place : places) {
        if (!cheapest || place.due < cheapest->due) {
            cheapest = &place;
        }
    }
    return cheapest;
}

}  // namespace

GuidanceGoal ChooseGuidanceGoal(const GuidanceSight& sight) {
    const GuidancePlace* cheapest = CheapestOffer(sight.purchases);
    // If the cheapest is out of reach, so are the rest: with 50 cash and dues of 80 and 60, no
    // purchase wins here.
    if (cheapest && cheapest->due <= sight.cash) {
        return {GuidanceAim::Purchase, *cheapest};
    }
    if (!sight.dirtyBeaches.empty()) {
        return {GuidanceAim::Beach, sight.dirtyBeaches.front()};
    }
    if (!sight.fullCashStacks.empty()) {
        return {GuidanceAim::Cash, sight.fullCashStacks.front()};
    }
    if (cheapest) {
        return {GuidanceAim::Purchase, *cheapest};
    }
    return {};
}

const char* GuidanceAimName(GuidanceAim aim) {
    // Indexed by the enum's value, so the order must follow GuidanceAim.
    static constexpr const char* kNames[] = {"none", "purchase", "beach", "cash"};
    return kNames[static_cast<int>(aim)];
}

}  // namespace Client
