#pragma once

#include "Engine/Ecs/ComponentType.h"
#include "Engine/Ecs/Fwd.h"
#include "Engine/Ecs/IPool.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace engine::ecs {

// The entities that have every included and none of the excluded components, kept up to date by
// the world on every add, removal and deletion. Made with World::Filter<T>()...End() and owned
// by the world.
//
// While any enumeration of a filter runs, membership changes are queued and applied when the last
// one ends: the running loop sees exactly the entities it started with (an entity that lost a
// component on the way still comes up, so check Has), and the next loop sees the new membership.
// Each() hands out the components too, and skips an entity that no longer fits when its turn
// comes.
class Filter {
public:
    struct Sentinel {};

    // Enumerates the filter's entities; locks the filter for as long as it lives.
    class Iterator {
    public:
        Iterator(Iterator&& other) noexcept;
        Iterator& operator=(Iterator&& other) noexcept;
        Iterator(const Iterator&) = delete;
        Iterator& operator=(const Iterator&) = delete;
        ~Iterator();

        int operator*() const { return *current_; }
        Iterator& operator++() {
            ++current_;
            return *this;
        }
        bool operator==(Sentinel) const { return current_ == end_; }

    private:
        friend class Filter;
        explicit Iterator(Filter& filter);

        // The entity list does not change while the filter is locked, so plain pointers do.
        Filter* filter_;
        const int* current_;
        const int* end_;
    };

    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    // Locks the filter until the returned iterator is destroyed (the end of a range-for, break and
    // exceptions included).
    Iterator begin();
    Sentinel end() const { return {}; }

    // Calls body(entity, T&...) for every entity, with the components of included types T, as
    // fast as a loop over a plain array while nothing changes. Locks the filter as begin() does.
    // Throws std::logic_error if a T is not among the included types.
    template <Component... T, class Body>
    void Each(Body&& body) {
        const std::array<std::size_t, sizeof...(T)> columns{ColumnOf(ComponentTypeIndex<T>())...};
        EachIn<T...>(columns, body, std::index_sequence_for<T...>{});
    }

    // Entities in the filter; changes queued by a running enumeration are counted once it ends.
    int GetEntitiesCount() const { return static_cast<int>(entities_.size()); }

private:
    friend class World;
    friend class IPool;

    struct PendingChange {
        int entity;
        bool entered;
    };

    static constexpr int kAbsent = -1;

    // Holds the filter locked for its lifetime.
    class Lock {
    public:
        explicit Lock(Filter& filter) : filter_(filter) { ++filter.locks_; }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock() { filter_.Unlock(); }

    private:
        Filter& filter_;
    };

    Filter(std::vector<IPool*> include, std::vector<IPool*> exclude, int capacity);

    // The position of the included pool with this id among include_.
    std::size_t ColumnOf(int poolId) const;

    template <class... T, class Body, std::size_t... I>
    void EachIn(const std::array<std::size_t, sizeof...(T)>& columns, Body& body,
                std::index_sequence<I...>) {
        const Lock lock(*this);
        const std::size_t count = entities_.size();
        const int* entities = entities_.data();
        const std::array<void* const*, sizeof...(T)> addresses{columns_[columns[I]].data()...};
        std::size_t i = 0;
        // Two loops, so that a body that cannot change the filter lets the compiler drop the
        // check from the first.
        for (; i < count && pending_.empty(); ++i) {
            body(entities[i], *static_cast<T*>(addresses[I][i])...);
        }
        // Something changed during the loop: the kept addresses may be stale.
        for (; i < count; ++i) {
            const int entity = entities[i];
            if (Matches(entity)) {
                body(entity, *static_cast<T*>(include_[columns[I]]->AddressOf(entity))...);
            }
        }
    }

    bool HasMask(std::span<const int> includeIds, std::span<const int> excludeIds) const;
    // Whether the entity's components fit the mask, ignoring `ignored` among the excluded pools
    // (for the state just before it was added or just after it is removed).
    bool Matches(int entity, const IPool* ignored = nullptr) const;

    void OnEntered(int entity);
    void OnLeft(int entity);
    void Insert(int entity);
    void Erase(int entity);
    void Unlock();

    std::vector<IPool*> include_;
    std::vector<IPool*> exclude_;
    std::vector<int> entities_;
    // For each included pool, the address of each entity's component, in the order of entities_.
    std::vector<std::vector<void*>> columns_;
    std::vector<int> indexOfEntity_;
    std::vector<PendingChange> pending_;
    int locks_ = 0;
};

}  // namespace engine::ecs
