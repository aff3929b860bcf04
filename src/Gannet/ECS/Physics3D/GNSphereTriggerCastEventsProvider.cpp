/*
 * Gives the trigger-cast base its spherical probe: CheckColliders fills the buffer the base passes
 * in at each fixed step, and the count it returns tells the base how many slots to read.
 */
#include "Gannet/ECS/Physics3D/GNSphereTriggerCastEventsProvider.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Transform.h"

namespace Gannet {

void GNSphereTriggerCastEventsProvider::DescribeFields(
    engine::FieldList<GNSphereTriggerCastEventsProvider>& fields) {
    DescribeCastFields(fields);
    fields.Field("center", &GNSphereTriggerCastEventsProvider::center)
        .Field("radius", &GNSphereTriggerCastEventsProvider::radius);
}

int GNSphereTriggerCastEventsProvider::CheckColliders(engine::PhysicsWorld& physics,
                                                      std::span<engine::Collider*> colliders) {
    // Only the centre goes through the transform, so a centre of (0, 0, 0) probes around the
    // object's own origin.
    return physics.OverlapSphere(transform().TransformPoint(center), radius, colliders,
                                 LayerMask());
}

}  // namespace Gannet
