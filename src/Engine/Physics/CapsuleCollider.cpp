/*
 * Keeps a capsule's radius, height and axis, and hands them out together through shape(). Each
 * setter validates first, returns early on an unchanged value, then stores and calls
 * ShapeChanged(), so a rejected value leaves the capsule as it was.
 */
#include "Engine/Physics/CapsuleCollider.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    CheckSize(radius, "radius");
    if (radius == radius_) {
        return;
    }
    radius_ = radius;
    // Comes after the store, so that shape() already gives the new radius.
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    CheckSize(height, "height");
    if (height == height_) {
        return;
    }
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        throw std::invalid_argument(
            fmt::format("a capsule's direction is 0, 1 or 2 (X, Y, Z), not {}", axis));
    }
    if (axis == direction_) {
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.radius = radius_;
    // Includes both caps: height 2 with radius 0.5 leaves a straight part of 1.
    shape.height = height_;
    shape.axis = direction_;
    return shape;
}

void CapsuleCollider::DescribeFields(FieldList<CapsuleCollider>& fields) {
    DescribeColliderFields(fields);
    fields.Field("radius", &CapsuleCollider::radius_)
        .Field("height", &CapsuleCollider::height_)
        .Field("direction", &CapsuleCollider::direction_);
}

}  // namespace engine
