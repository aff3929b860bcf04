/*
 * Supplies the box shape for a trigger cast: the authored bounds become one overlap query, whose
 * count goes back to the caller unchanged.
 */
#include "Gannet/ECS/Physics3D/GNBoxTriggerCastEventsProvider.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Transform.h"

namespace Gannet {

void GNBoxTriggerCastEventsProvider::DescribeFields(
    engine::FieldList<GNBoxTriggerCastEventsProvider>& fields) {
    DescribeCastFields(fields);
    fields.Field("center", &GNBoxTriggerCastEventsProvider::center)
        .Field("size", &GNBoxTriggerCastEventsProvider::size);
}

int GNBoxTriggerCastEventsProvider::CheckColliders(engine::PhysicsWorld& physics,
                                                   std::span<engine::Collider*> colliders) {
    // OverlapBox takes half extents, so a size of (2, 4, 6) is passed as (1, 2, 3).
    return physics.OverlapBox(transform().TransformPoint(center), Bounds().Extents(), colliders,
                              LayerMask());
}

}  // namespace Gannet
