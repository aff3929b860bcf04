#pragma once
// A trash item on its way from a visitor's hand to the ground, and the request that throws one.

#include "Engine/Math/AnimationCurve.h"
#include "Gannet/Pools/IGNPoolRemove.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Client {

/// On a visitor: throw a trash item this frame. Behaviour graphs ask for trash a cleaner may
/// collect; strolling visitors throw trash only the player collects.
struct TrashDrop {
    bool canBePickedUpByBot = false;
};

/// On a flying trash item.
struct TrashMove {
    /// Height added to the flight at its progress.
    engine::AnimationCurve moveCurve;
    float animationTime = 0.0f;
    float timeHasPassed = 0.0f;
    glm::vec3 targetPosition{0.0f};
    glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// A visitor threw the item.
struct Thrown : Gannet::IGNPoolRemove {};
GN_POOL_REMOVE(Thrown);

/// A cleaner worker may collect the item.
struct CanBePickedUpByBot : Gannet::IGNPoolRemove {};
GN_POOL_REMOVE(CanBePickedUpByBot);

}  // namespace Client
