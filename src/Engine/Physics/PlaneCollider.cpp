/*
 * Describes a plane by its kind alone, with no size to set, and adds no scene-file fields of its
 * own to the common collider ones.
 */
#include "Engine/Physics/PlaneCollider.h"

namespace engine {

ColliderShape PlaneCollider::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Plane;
    return shape;
}

void PlaneCollider::DescribeFields(FieldList<PlaneCollider>& fields) {
    DescribeColliderFields(fields);
}

}  // namespace engine
