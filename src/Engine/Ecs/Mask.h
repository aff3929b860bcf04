#pragma once

#include "Engine/Ecs/ComponentType.h"
#include "Engine/Ecs/Fwd.h"
#include "Engine/Ecs/Pool.h"

#include <array>
#include <span>

namespace engine::ecs {

// Builder of a filter's mask: world.Filter<A>().Inc<B>().Exc<C>().End(). Listing a type twice,
// both including and excluding it, or more than kMostTypes on one side throws std::logic_error.
// The ids are kept in place, so looking up a filter that exists allocates nothing.
class Mask {
public:
    static constexpr int kMostTypes = 8;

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

    // Up to kMostTypes pool ids, in the order listed.
    struct Ids {
        std::array<int, kMostTypes> ids{};
        int count = 0;
        std::span<int> view() { return {ids.data(), static_cast<std::size_t>(count)}; }
        std::span<const int> view() const { return {ids.data(), static_cast<std::size_t>(count)}; }
    };
    void Add(Ids& side, int poolId);

    World* world_;
    Ids include_;
    Ids exclude_;
};

}  // namespace engine::ecs
