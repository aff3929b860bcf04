#include "Gannet/ECS/Physics3D/GNPackedEntitySet.h"

#include <algorithm>

namespace Gannet {

bool GNPackedEntitySet::Add(engine::ecs::PackedEntity handle) {
    if (Contains(handle)) {
        return false;
    }
    _handles.push_back(handle);
    return true;
}

bool GNPackedEntitySet::Remove(engine::ecs::PackedEntity handle) {
    const auto found = std::find(_handles.begin(), _handles.end(), handle);
    if (found == _handles.end()) {
        return false;
    }
    // Order does not matter: the last one fills the gap.
    *found = _handles.back();
    _handles.pop_back();
    return true;
}

bool GNPackedEntitySet::Contains(engine::ecs::PackedEntity handle) const {
    return std::find(_handles.begin(), _handles.end(), handle) != _handles.end();
}

}  // namespace Gannet
