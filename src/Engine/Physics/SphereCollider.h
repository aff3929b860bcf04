#pragma once
// A sphere collider. The object's largest scale factor scales the radius. Setting the radius
// every step is cheap: the shape is resized in place, and setting the same value does nothing.

#include "Engine/Physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    /// Throws std::invalid_argument for a negative or non-finite radius.
    void SetRadius(float radius);

    ColliderShape shape() const override;

    static void DescribeFields(FieldList<SphereCollider>& fields);

private:
    float radius_ = 0.5f;
};

}  // namespace engine
