#pragma once
// One pending admission into a full zone, on an entity of its own: InteractionZoneTimerSystem
// admits the entity once the time is up, InteractionZoneSystem drops the timer when the entity
// leaves first.

#include "Engine/Ecs/PackedEntity.h"

namespace Client {

struct InteractionZoneTimer {
    /// Seconds left before admission.
    float Timer = 0.0f;
    engine::ecs::PackedEntity InteractionZonePackedEntity;
    /// The entity waiting to be admitted.
    engine::ecs::PackedEntity InteractingPackedEntity;
};

}  // namespace Client
