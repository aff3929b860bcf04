#pragma once
// What a purchase puts in the level: a building's scene object, shown only once the building is
// bought, with the objects switched on and off along with it; and the point where a hired worker
// appears.

#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Pools/GNPrefab.h"
#include "Gannet/Tags/GNTag.h"

#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

struct Building {
    Gannet::GNTag gnTag;

    static void DescribeFields(auto& fields) { fields.Field("gnTag", &Building::gnTag); }
};

/// On a building: the next pay zones, say, switched on with it, and the plot it replaces
/// switched off.
struct ObjectsEnabling {
    std::vector<engine::GameObject*> objectsToEnable;
    std::vector<engine::GameObject*> objectsToDisable;

    static void DescribeFields(auto& fields) {
        fields.Field("objectsToEnable", &ObjectsEnabling::objectsToEnable)
            .Field("objectsToDisable", &ObjectsEnabling::objectsToDisable);
    }
};

struct WorkerPoint {
    /// The worker hired for this point.
    Gannet::GNTag gnTag;
    /// The worker's pool template.
    Gannet::GNPrefab gnPrefab;

    static void DescribeFields(auto& fields) {
        fields.Field("gnTag", &WorkerPoint::gnTag).Field("gnPrefab", &WorkerPoint::gnPrefab);
    }
};

}  // namespace Client
