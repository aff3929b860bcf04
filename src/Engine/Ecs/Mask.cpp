/*
 * Collects the pool ids a filter includes and excludes, then asks the world for the filter with
 * that mask. IncById and ExcById pass each id through the same checks before storing it, and End
 * puts the ids in a standard order.
 */
#include "Engine/Ecs/Mask.h"

#include "Engine/Ecs/World.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::ecs {

int Mask::EnsurePool(int typeIndex, PoolFactory factory) {
    return world_->EnsurePool(typeIndex, factory).GetId();
}

void Mask::RequireNew(int poolId) const {
    const IPool* pool = world_->GetPoolById(poolId);
    // Checked first because the duplicate message below reads the pool's name.
    if (pool == nullptr) {
        throw std::out_of_range("ecs: filter mask names pool " + std::to_string(poolId) +
                                ", which this world does not have");
    }
    const auto listed = [poolId](const Ids& side) {
        return std::ranges::find(side.view(), poolId) != side.view().end();
    };
    // Both sides are searched, so a type cannot be included and excluded at once, which no entity
    // could satisfy.
    if (listed(include_) || listed(exclude_)) {
        throw std::logic_error("ecs: filter mask lists " + std::string(pool->GetTypeName()) +
                               " twice");
    }
}

void Mask::Add(Ids& side, int poolId) {
    RequireNew(poolId);
    // The count is also the next free index, so the limit is tested before the write.
    if (side.count == kMostTypes) {
        throw std::logic_error("ecs: a filter mask lists at most " + std::to_string(kMostTypes) +
                               " included and " + std::to_string(kMostTypes) + " excluded types");
    }
    side.ids[static_cast<std::size_t>(side.count++)] = poolId;
}

Mask& Mask::IncById(int poolId) {
    Add(include_, poolId);
    return *this;
}

Mask& Mask::ExcById(int poolId) {
    Add(exclude_, poolId);
    return *this;
}

Filter& Mask::End(int capacity) {
    if (capacity <= 0) {
        throw std::invalid_argument("ecs: filter capacity must be positive, got " +
                                    std::to_string(capacity));
    }
    // The same types in any order make the same filter; a new one is led by the first listed.
    const int leadId = include_.ids.front();
    // Sorting happens in place, so the lead id had to be read before it: listing pools 7 and 3
    // gives lead 7 and the ids 3, 7.
    std::ranges::sort(include_.view());
    std::ranges::sort(exclude_.view());
    return world_->GetFilter(include_.view(), exclude_.view(), leadId, capacity);
}

}  // namespace engine::ecs
