#pragma once
// Where a spawned instance goes: a world position and rotation, each only when given, and the
// parent it ends under (none: the root of the scene).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

namespace engine {
class Transform;
}

namespace Gannet {

struct GNPrefabSpawnSettings {
    /// World position; none keeps the instance's pose from its previous life.
    std::optional<glm::vec3> Position;
    /// World rotation; none keeps the previous one.
    std::optional<glm::quat> Rotation;
    /// Set after the pose, keeping the world pose; null makes the instance a root object.
    engine::Transform* Parent = nullptr;
};

}  // namespace Gannet
