#pragma once
// An infinite plane through the object's centre point, facing the object's up axis: the ground.
// It is always static, whatever Rigidbody it sits under.

#include "Engine/Physics/Collider.h"

namespace engine {

class PlaneCollider : public Collider {
public:
    ColliderShape shape() const override;

    static void DescribeFields(FieldList<PlaneCollider>& fields);
};

}  // namespace engine
