#pragma once
// An item's flight into a stack column: StackMoveSystem moves it from wherever it is onto its
// column anchor plus Offset (which re-laying the stack may re-aim) and lands it once Timer
// reaches MaxTimer. Stripped when the item goes back to its pool.

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/Pools/IGNPoolRemove.h"

#include <glm/vec3.hpp>

namespace Client {

struct StackMove : Gannet::IGNPoolRemove {
    /// The column anchor.
    engine::Transform* TargetTransform = nullptr;
    /// The resting offset in the column.
    glm::vec3 Offset{0.0f};
    float Timer = 0.0f;
    float MaxTimer = 0.0f;
    bool DestroyOnComplete = false;
    /// The stack's curve; copying one shares its keys, so it allocates nothing.
    engine::AnimationCurve MoveCurve;
};
GN_POOL_REMOVE(StackMove);

}  // namespace Client
