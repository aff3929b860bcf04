#pragma once
// A trigger cast over a capsule around the segment between the world points of its two ends
// (local to the object).

#include "Gannet/ECS/Physics3D/GNTriggerCastEventsProvider.h"

#include <glm/vec3.hpp>

namespace Gannet {

class GNCapsuleTriggerCastEventsProvider final : public GNTriggerCastEventsProvider {
    GN_TYPE(GNCapsuleTriggerCastEventsProvider, GNTriggerCastEventsProvider)
public:
    /// "point1", "point2" and "radius".
    static void DescribeFields(engine::FieldList<GNCapsuleTriggerCastEventsProvider>& fields);

    /// The segment's ends, in the object's local space.
    const glm::vec3& Point1() const { return point1; }
    void SetPoint1(const glm::vec3& value) { point1 = value; }
    const glm::vec3& Point2() const { return point2; }
    void SetPoint2(const glm::vec3& value) { point2 = value; }
    /// World units, not scaled by the object.
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

protected:
    int CheckColliders(engine::PhysicsWorld& physics,
                       std::span<engine::Collider*> colliders) override;

private:
    glm::vec3 point1{0.0f};
    glm::vec3 point2{0.0f, 4.0f, 0.0f};
    float radius = 2.0f;
};

}  // namespace Gannet
