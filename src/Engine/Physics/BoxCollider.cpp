/*
 * Holds a box's edge lengths, reports them as a shape description and signals real changes.
 */
#include "Engine/Physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    // All edges are checked before the store, so a throw leaves the old size whole.
    CheckSize(size.x, "size.x");
    CheckSize(size.y, "size.y");
    CheckSize(size.z, "size.z");
    if (size == size_) {
        return;
    }
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.size = size_;
    return shape;
}

void BoxCollider::DescribeFields(FieldList<BoxCollider>& fields) {
    DescribeColliderFields(fields);
    fields.Field("size", &BoxCollider::size_);
}

}  // namespace engine
