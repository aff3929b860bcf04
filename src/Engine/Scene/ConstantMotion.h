#pragma once
// Moves and spins its object at a constant rate: a demo component for the sample scene and a
// simple way to animate props without code.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <glm/vec3.hpp>

namespace engine {

class ConstantMotion : public Component {
public:
    /// Units per second, in world space.
    glm::vec3 velocity{0.0f};
    /// Degrees per second about each of the object's own axes (x pitch, y yaw, z roll).
    glm::vec3 angularVelocity{0.0f};

    static void DescribeFields(FieldList<ConstantMotion>& fields);

protected:
    void Update() override;
};

}  // namespace engine
