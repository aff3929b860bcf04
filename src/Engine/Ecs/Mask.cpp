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
    if (pool == nullptr) {
        throw std::out_of_range("ecs: filter mask names pool " + std::to_string(poolId) +
                                ", which this world does not have");
    }
    const auto listed = [poolId](const std::vector<int>& ids) {
        return std::find(ids.begin(), ids.end(), poolId) != ids.end();
    };
    if (listed(include_) || listed(exclude_)) {
        throw std::logic_error("ecs: filter mask lists " + std::string(pool->GetTypeName()) +
                               " twice");
    }
}

Mask& Mask::IncById(int poolId) {
    RequireNew(poolId);
    include_.push_back(poolId);
    return *this;
}

Mask& Mask::ExcById(int poolId) {
    RequireNew(poolId);
    exclude_.push_back(poolId);
    return *this;
}

Filter& Mask::End(int capacity) {
    if (capacity <= 0) {
        throw std::invalid_argument("ecs: filter capacity must be positive, got " +
                                    std::to_string(capacity));
    }
    // The same types in any order make the same filter.
    std::sort(include_.begin(), include_.end());
    std::sort(exclude_.begin(), exclude_.end());
    return world_->GetFilter(include_, exclude_, capacity);
}

}  // namespace engine::ecs
