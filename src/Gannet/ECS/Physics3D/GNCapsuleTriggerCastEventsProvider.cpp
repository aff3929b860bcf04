/*
 * Supplies the capsule shape for a trigger cast, turning the two authored local points into a
 * world segment for one overlap query.
 */
#include "Gannet/ECS/Physics3D/GNCapsuleTriggerCastEventsProvider.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Transform.h"

namespace Gannet {

void GNCapsuleTriggerCastEventsProvider::DescribeFields(
    engine::FieldList<GNCapsuleTriggerCastEventsProvider>& fields) {
    DescribeCastFields(fields);
    fields.Field("point1", &GNCapsuleTriggerCastEventsProvider::point1)
        .Field("point2", &GNCapsuleTriggerCastEventsProvider::point2)
        .Field("radius", &GNCapsuleTriggerCastEventsProvider::radius);
}

int GNCapsuleTriggerCastEventsProvider::CheckColliders(engine::PhysicsWorld& physics,
                                                       std::span<engine::Collider*> colliders) {
    const engine::Transform& own = transform();
    // For an unrotated, unscaled object at (1, 0, 0), the default ends become (1, 0, 0) and (1, 4,
    // 0), with the radius passed as it is.
    return physics.OverlapCapsule(own.TransformPoint(point1), own.TransformPoint(point2), radius,
                                  colliders, LayerMask());
}

}  // namespace Gannet
