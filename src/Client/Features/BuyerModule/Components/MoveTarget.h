#pragma once
// Where a visitor or worker is to walk, and which way it is to face there. Added by whoever
// sends it somewhere (a queue laying out its places, a task); removed on arrival.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Client {

struct MoveTarget {
    glm::vec3 position{0.0f};
    /// All four components zero: no facing is asked for.
    glm::quat rotation{0.0f, 0.0f, 0.0f, 0.0f};
    /// Never authored: BotMoveSystem's walk to `askedFor` is under way (asked for again when
    /// `position` moves away from it).
    bool asked = false;
    glm::vec3 askedFor{0.0f};
};

}  // namespace Client
