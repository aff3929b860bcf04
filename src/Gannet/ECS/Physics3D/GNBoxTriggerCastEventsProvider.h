#pragma once
// A trigger cast over a box: centred on the world point of the bounds' centre (local to the
// object), with the bounds' half size as half extents, along the world axes: the object's
// rotation and scale do not turn or stretch it. The cleaning tool widens it at run time.

#include "Gannet/ECS/Physics3D/GNTriggerCastEventsProvider.h"

#include <glm/vec3.hpp>

namespace Gannet {

/// An axis-aligned box: its centre and its full size.
struct GNBounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    glm::vec3 Extents() const { return size * 0.5f; }
};

class GNBoxTriggerCastEventsProvider final : public GNTriggerCastEventsProvider {
    GN_TYPE(GNBoxTriggerCastEventsProvider, GNTriggerCastEventsProvider)
public:
    /// "center" and "size" author the bounds.
    static void DescribeFields(engine::FieldList<GNBoxTriggerCastEventsProvider>& fields);

    GNBounds Bounds() const { return {center, size}; }
    /// Used from the next fixed step on.
    void SetBounds(const GNBounds& bounds) {
        center = bounds.center;
        size = bounds.size;
    }

protected:
    int CheckColliders(engine::PhysicsWorld& physics,
                       std::span<engine::Collider*> colliders) override;

private:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

}  // namespace Gannet
