/*
 * Numbers component types from zero upward through one atomic counter per process.
 */
#include "Engine/Ecs/ComponentType.h"

#include <atomic>

namespace engine::ecs::detail {

int NextComponentTypeIndex() {
    static std::atomic<int> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine::ecs::detail
