#pragma once
// A small set of packed entity handles, kept in one vector: contact and zone sets hold a few
// handles each, and clearing keeps the capacity, so refilling it each step allocates nothing
// once it has grown to its working size. Order is not meaningful.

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
    void Clear() { _handles.clear(); }
    void Reserve(int count) { _handles.reserve(static_cast<std::size_t>(count)); }

    int Count() const { return static_cast<int>(_handles.size()); }
    bool Empty() const { return _handles.empty(); }
    const_iterator begin() const { return _handles.begin(); }
    const_iterator end() const { return _handles.end(); }

private:
    static constexpr std::size_t kFirstRoom = 16;

    std::vector<engine::ecs::PackedEntity> _handles;
};

}  // namespace Gannet
