#pragma once
// A capsule collider along one of the object's axes. The scale along that axis scales the
// height, the larger of the other two the radius.

#include "Engine/Physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    /// Throws std::invalid_argument for a negative or non-finite radius.
    void SetRadius(float radius);
    /// End to end, caps included.
    float height() const { return height_; }
    /// Throws std::invalid_argument for a negative or non-finite height.
    void SetHeight(float height);
    /// 0 X, 1 Y (the default), 2 Z.
    int direction() const { return direction_; }
    /// Throws std::invalid_argument for anything but 0, 1 or 2.
    void SetDirection(int axis);

    ColliderShape shape() const override;

    static void DescribeFields(FieldList<CapsuleCollider>& fields);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
