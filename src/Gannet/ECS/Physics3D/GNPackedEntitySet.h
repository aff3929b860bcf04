#pragma once
// A set of packed entity handles, kept in one vector: contact and zone sets hold a few handles
// each, and clearing keeps the capacity, so refilling it each step allocates nothing once it has
// grown to its working size. A set that grows past a few handles (the beach's zone, a trigger
// a crowd stands in) also keeps each id's place, so that membership stays constant time.
// Order is not meaningful.

#include "Engine/Ecs/PackedEntity.h"

#include <cstddef>
#include <vector>

namespace Gannet {

class GNPackedEntitySet {
public:
    using const_iterator = std::vector<engine::ecs::PackedEntity>::const_iterator;

    // Made with room for a few handles: an event's set lives in whichever pool slot its entity
    // gets in a step, so growing on demand would keep allocating while the crowd reshuffles;
    // the room comes with the slot instead, when the pool makes it.
    GNPackedEntitySet() { _handles.reserve(kFirstRoom); }

    /// Adds `handle` unless it is there (same id and generation); true when it was added.
    bool Add(engine::ecs::PackedEntity handle);
    /// Removes `handle`; true when it was there.
    bool Remove(engine::ecs::PackedEntity handle);
    bool Contains(engine::ecs::PackedEntity handle) const;
    /// Empties the set, keeping its room.
    void Clear();
    void Reserve(int count) { _handles.reserve(static_cast<std::size_t>(count)); }

    int Count() const { return static_cast<int>(_handles.size()); }
    bool Empty() const { return _handles.empty(); }
    const_iterator begin() const { return _handles.begin(); }
    const_iterator end() const { return _handles.end(); }

private:
    static constexpr std::size_t kFirstRoom = 16;
    // Up to this many handles a scan is quicker than the index, which stays empty until then.
    static constexpr std::size_t kMostScanned = 32;

    // The place of `handle` in _handles, or -1.
    int Find(engine::ecs::PackedEntity handle) const;
    // Starts the index once the set outgrows a scan; false when two handles share an id.
    bool IndexAll();
    bool Index(std::size_t place);
    // Back to scans (the index's room is kept): emptied, or two generations of one id inside.
    void Unindex();

    std::vector<engine::ecs::PackedEntity> _handles;
    // Each id's place in _handles plus one (0: none), while _indexed.
    std::vector<int> _placeOfId;
    bool _indexed = false;
    // A stale handle and a new one of the same id are both in: scans until the set empties.
    bool _sharedId = false;
};

}  // namespace Gannet
