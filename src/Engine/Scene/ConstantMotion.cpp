#include "Engine/Scene/ConstantMotion.h"

#include "Engine/Core/Time.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/Transform.h"

namespace engine {

void ConstantMotion::DescribeFields(FieldList<ConstantMotion>& fields) {
    fields.Field("velocity", &ConstantMotion::velocity)
        .Field("angularVelocity", &ConstantMotion::angularVelocity);
}

void ConstantMotion::Update() {
    const float dt = time().deltaTime();
    Transform& moved = transform();
    moved.SetPosition(moved.position() + velocity * dt);
    // A turn on the right of the local rotation is about the object's own axes.
    moved.SetLocalRotation(moved.localRotation() * QuatFromEulerDegrees(angularVelocity * dt));
}

}  // namespace engine
