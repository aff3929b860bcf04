#pragma once
// A trigger cast over a sphere around the world point of its centre (local to the object).

#include "Gannet/ECS/Physics3D/GNTriggerCastEventsProvider.h"

#include <glm/vec3.hpp>

namespace Gannet {

class GNSphereTriggerCastEventsProvider final : public GNTriggerCastEventsProvider {
    GN_TYPE(GNSphereTriggerCastEventsProvider, GNTriggerCastEventsProvider)
public:
    /// "center" and "radius".
    static void DescribeFields(engine::FieldList<GNSphereTriggerCastEventsProvider>& fields);

    /// In the object's local space.
    const glm::vec3& Center() const { return center; }
    void SetCenter(const glm::vec3& value) { center = value; }
    /// World units, not scaled by the object.
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

protected:
    int CheckColliders(engine::PhysicsWorld& physics,
                       std::span<engine::Collider*> colliders) override;

private:
    glm::vec3 center{0.0f};
    float radius = 2.0f;
};

}  // namespace Gannet
