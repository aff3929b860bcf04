/*
 * Keeps the radius of a sphere collider and reports real changes of it to the base class.
 */
#include "Engine/Physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    CheckSize(radius, "radius");
    // Compared after the check, so NaN has already thrown.
    if (radius == radius_) {
        return;
    }
    // Stored before ShapeChanged, because shape() reads radius_.
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = radius_;
    return shape;
}

void SphereCollider::DescribeFields(FieldList<SphereCollider>& fields) {
    DescribeColliderFields(fields);
    fields.Field("radius", &SphereCollider::radius_);
}

}  // namespace engine
