#pragma once

#include "Engine/Ecs/ComponentType.h"
#include "Engine/Ecs/Fwd.h"
#include "Engine/Ecs/IPool.h"
#include "Engine/Ecs/Pool.h"

#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace engine::ecs {

// The entities that have every included and none of the excluded components, kept up to date by
// the world on every add, removal and deletion. Made with World::Filter<T>()...End() and owned
// by the world.
//
// The type a filter's mask is first made with leads it: membership is one bit per slot of that
// pool, and enumerations walk those slots in order, so that enumerating one component is a walk
// along its storage. List first the type that has the fewest components.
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

        int operator*() const {
            return filter_->lead_->entityOfSlot_[(word_ << kWordShift) + std::countr_zero(bits_)];
        }
        Iterator& operator++() {
            bits_ &= bits_ - 1;
            if (bits_ == 0) {
                NextWord();
            }
            return *this;
        }
        bool operator==(Sentinel) const { return bits_ == 0; }

    private:
        friend class Filter;
        explicit Iterator(Filter& filter);

        // Moves to the next word with members; bits_ stays 0 past the last.
        void NextWord();

        // The membership bits do not change while the filter is locked.
        Filter* filter_;
        std::size_t word_ = 0;
        std::uint64_t bits_ = 0;
    };

    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    // Locks the filter until the returned iterator is destroyed (the end of a range-for, break and
    // exceptions included).
    Iterator begin();
    Sentinel end() const { return {}; }

    // Calls body(entity, T&...) for every entity, with the components of included types T, as
    // fast as a loop over a plain array while nothing changes and the entities' components lie in
    // the same order in every pool. Locks the filter as begin() does. Throws std::logic_error if
    // a T is not among the included types.
    template <Component... T, class Body>
    void Each(Body&& body) {
        const std::array<std::size_t, sizeof...(T)> columns{ColumnOf(ComponentTypeIndex<T>())...};
        EachIn<T...>(columns, body, std::index_sequence_for<T...>{});
    }

    // Entities in the filter; changes queued by a running enumeration are counted once it ends.
    int GetEntitiesCount() const { return count_; }

private:
    friend class World;
    friend class IPool;

    static constexpr std::size_t kWordShift = 6;
    static constexpr int kWordBits = 1 << kWordShift;
    // An offset for a word whose members' components are not all at one distance.
    static constexpr int kMixed = INT_MIN;

    struct PendingChange {
        int entity;
        // Where a leaving entity was a member, among the lead pool's slots.
        int leadSlot;
        bool entered;
    };

    // Holds the filter locked for its lifetime.
    class Enumeration {
    public:
        explicit Enumeration(Filter& filter) : filter_(filter) { filter.Lock(); }
        Enumeration(const Enumeration&) = delete;
        Enumeration& operator=(const Enumeration&) = delete;
        ~Enumeration() { filter_.Unlock(); }

    private:
        Filter& filter_;
    };

    Filter(std::vector<IPool*> include, std::vector<IPool*> exclude, IPool& lead, int capacity);

    // The position of the included pool with this id among include_.
    std::size_t ColumnOf(int poolId) const;

    template <class... T, class Body, std::size_t... I>
    void EachIn(const std::array<std::size_t, sizeof...(T)>& columns, Body& body,
                std::index_sequence<I...>) {
        const Enumeration enumeration(*this);
        const std::tuple<Pool<T>&...> pools{static_cast<Pool<T>&>(*include_[columns[I]])...};
        for (std::size_t word = 0; word < members_.size(); ++word) {
            std::uint64_t bits = members_[word];
            if (bits == 0) {
                continue;
            }
            const int first = static_cast<int>(word << kWordShift);
            std::tuple<T*...> chunks{};
            std::array<int, sizeof...(T)> starts{};
            // Two loops, so that a body that cannot change the filter lets the compiler drop the
            // check from the first.
            if (pending_.empty() && (InOneChunk(std::get<I>(pools), word, columns[I], bits,
                                                std::get<I>(chunks), starts[I]) &&
                                     ...)) {
                // Each run of neighbouring members is a loop over plain arrays.
                while (bits != 0 && pending_.empty()) {
                    int bit = std::countr_zero(bits);
                    const int runEnd = bit + std::countr_one(bits >> bit);
                    for (; bit < runEnd && pending_.empty(); ++bit) {
                        body(lead_->entityOfSlot_[first + bit],
                             std::get<I>(chunks)[starts[I] + bit]...);
                    }
                    bits = bit == kWordBits ? 0 : bits & (~std::uint64_t{0} << bit);
                }
            }
            // The components are scattered, or something changed during the loop and the places
            // found may be stale.
            for (; bits != 0; bits &= bits - 1) {
                const int entity = lead_->entityOfSlot_[first + std::countr_zero(bits)];
                if (pending_.empty() || Matches(entity)) {
                    body(entity,
                         std::get<I>(pools).At(std::get<I>(pools).slotOfEntity_[entity])...);
                }
            }
        }
    }

    // Whether the components of the word's members in this pool lie in one chunk, each at the
    // word's offset from its lead slot; if so, the chunk and the index in it of the word's first
    // slot moved by that offset.
    template <class T>
    bool InOneChunk(Pool<T>& pool, std::size_t word, std::size_t column, std::uint64_t bits,
                    T*& chunk, int& start) const {
        const int offset = offsets_[word * include_.size() + column];
        if (offset == kMixed) {
            return false;
        }
        const int first = static_cast<int>(word << kWordShift) + offset;
        const int lowest = (first + std::countr_zero(bits)) >> Pool<T>::kChunkShift;
        const int highest =
            (first + kWordBits - 1 - std::countl_zero(bits)) >> Pool<T>::kChunkShift;
        if (lowest != highest) {
            return false;
        }
        chunk = pool.Chunk(lowest);
        start = first - (lowest << Pool<T>::kChunkShift);
        return true;
    }

    bool HasMask(std::span<const int> includeIds, std::span<const int> excludeIds) const;
    // Whether the entity's components fit the mask, ignoring `ignored` among the excluded pools
    // (for the state just before it was added or just after it is removed).
    bool Matches(int entity, const IPool* ignored = nullptr) const;

    void OnEntered(int entity);
    // Called while the entity still has all its included components.
    void OnLeft(int entity);
    void Insert(int entity);
    void Erase(int leadSlot);
    void Lock();
    void Unlock();

    std::vector<IPool*> include_;
    std::vector<IPool*> exclude_;
    IPool* lead_;
    // One bit per slot of the lead pool, set where the entity of that slot is in the filter.
    std::vector<std::uint64_t> members_;
    // For each word of members_ and each included pool in turn, how far the slots of the
    // members' components in that pool are from their lead slots, when it is the same for every
    // member of the word; kMixed otherwise, until the word empties.
    std::vector<int> offsets_;
    int count_ = 0;
    std::vector<PendingChange> pending_;
    int locks_ = 0;
};

}  // namespace engine::ecs
