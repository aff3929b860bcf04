#pragma once

#include "Engine/Ecs/ComponentType.h"
#include "Engine/Ecs/Fwd.h"
#include "Engine/Ecs/Pool.h"

#include <vector>

namespace engine::ecs {

// Builder of a filter's mask: world.Filter<A>().Inc<B>().Exc<C>().End(). Listing a type twice,
// or both including and excluding it, throws std::logic_error.
class Mask {
public:
    // Also requires entities to have T (T's pool is created if needed).
    template <Component T>
    Mask& Inc() {
        return IncById(EnsurePool(ComponentTypeIndex<T>(), &Pool<T>::Create));
    }
    // Also requires entities not to have T.
    template <Component T>
    Mask& Exc() {
        return ExcById(EnsurePool(ComponentTypeIndex<T>(), &Pool<T>::Create));
    }
    // The same by pool id; throws std::out_of_range if the world has no such pool.
    Mask& IncById(int poolId);
    Mask& ExcById(int poolId);

    // The world's filter for this mask, made on first request and shared afterwards; the
    // capacity hint sizes a new filter's storage.
    Filter& End(int capacity = 512);

private:
    friend class World;

    explicit Mask(World& world) : world_(&world) {}

    int EnsurePool(int typeIndex, PoolFactory factory);
    void RequireNew(int poolId) const;

    World* world_;
    std::vector<int> include_;
    std::vector<int> exclude_;
};

}  // namespace engine::ecs
