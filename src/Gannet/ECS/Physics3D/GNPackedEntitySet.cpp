/*
 * Stores handles densely in a vector and finds them by scanning or through a table indexed by id.
 * Add switches to the table once the set outgrows scanning, and falls back to scans if the ids
 * cannot be indexed. Every change to _handles must keep the table in step while _indexed is true.
 */
#include "Gannet/ECS/Physics3D/GNPackedEntitySet.h"

#include <algorithm>

namespace Gannet {

bool GNPackedEntitySet::Add(engine::ecs::PackedEntity handle) {
    if (Contains(handle)) {
        return false;
    }
    _handles.push_back(handle);
    // Three cases: extend a live index, stay with scans, or build the index, which first happens
    // at the 33rd handle.
    const bool indexed = _indexed ? Index(_handles.size() - 1)
                                  : _sharedId || _handles.size() <= kMostScanned || IndexAll();
    if (!indexed) {
        Unindex();
        // Stops later calls to Add from retrying the index before the set empties.
        _sharedId = true;
    }
    return true;
}

bool GNPackedEntitySet::Remove(engine::ecs::PackedEntity handle) {
    const int found = Find(handle);
    if (found < 0) {
        return false;
    }
    const auto place = static_cast<std::size_t>(found);
    if (_indexed) {
        _placeOfId[static_cast<std::size_t>(handle.id)] = 0;
    }
    // Order does not matter: the last one fills the gap.
    _handles[place] = _handles.back();
    _handles.pop_back();
    // With ids 5, 8 and 9 stored in that order, removing 5 moves 9 to place 0 and sets its entry
    // to 1. Removing the last handle moves nothing, so its entry stays 0.
    if (_indexed && place < _handles.size()) {
        _placeOfId[static_cast<std::size_t>(_handles[place].id)] = static_cast<int>(place) + 1;
    }
    if (_handles.empty()) {
        // Also resets _sharedId, so a refilled set may be indexed again.
        Clear();
    }
    return true;
}

bool GNPackedEntitySet::Contains(engine::ecs::PackedEntity handle) const {
    return Find(handle) >= 0;
}

void GNPackedEntitySet::Clear() {
    // Must run before the handles are cleared, as it uses them to find the entries to reset.
    Unindex();
    _sharedId = false;
    _handles.clear();
}

int GNPackedEntitySet::Find(engine::ecs::PackedEntity handle) const {
    if (!_indexed) {
        const auto found = std::find(_handles.begin(), _handles.end(), handle);
        return found == _handles.end() ? -1 : static_cast<int>(found - _handles.begin());
    }
    const auto id = static_cast<std::size_t>(handle.id);
    if (handle.id < 0 || id >= _placeOfId.size() || _placeOfId[id] == 0) {
        return -1;
    }
    const int place = _placeOfId[id] - 1;
    // The table knows only ids, so the full handle is compared to reject another generation.
    return _handles[static_cast<std::size_t>(place)] == handle ? place : -1;
}

bool GNPackedEntitySet::IndexAll() {
    // Set before the loop so that Unindex clears a partly built table after a failure.
    _indexed = true;
    for (std::size_t place = 0; place < _handles.size(); ++place) {
        if (!Index(place)) {
            return false;
        }
    }
    return true;
}

bool GNPackedEntitySet::Index(std::size_t place) {
    const int handleId = _handles[place].id;
    if (handleId < 0) {
        return false;
    }
    const auto id = static_cast<std::size_t>(handleId);
    if (id >= _placeOfId.size()) {
        // At least doubles: with 30 entries, id 40 gives 60 and id 100 gives 101.
        _placeOfId.resize(std::max(id + 1, _placeOfId.size() * 2), 0);
    }
    // A different place here means another handle already holds this id.
    if (_placeOfId[id] != 0 && _placeOfId[id] != static_cast<int>(place) + 1) {
        return false;
    }
    _placeOfId[id] = static_cast<int>(place) + 1;
    return true;
}

void GNPackedEntitySet::Unindex() {
    if (!_indexed) {
        return;
    }
    // Only the places in use are reset, so that emptying stays as cheap as the set is small.
    for (const engine::ecs::PackedEntity& handle : _handles) {
        // After a failed Index, a handle may have a negative id or one beyond the table.
        if (handle.id >= 0 && static_cast<std::size_t>(handle.id) < _placeOfId.size()) {
            _placeOfId[static_cast<std::size_t>(handle.id)] = 0;
        }
    }
    _indexed = false;
}

}  // namespace Gannet
