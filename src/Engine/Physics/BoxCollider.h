#pragma once
// A box collider: `size` edge lengths around the centre, turned and scaled with the object.

#include "Engine/Physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return size_; }
    /// Throws std::invalid_argument for a negative or non-finite edge.
    void SetSize(const glm::vec3& size);

    ColliderShape shape() const override;

    static void DescribeFields(FieldList<BoxCollider>& fields);

private:
    glm::vec3 size_{1.0f};
};

}  // namespace engine
