/*
 * Ties each physics component type to the name it is registered under, in one call on the caller's
 * registry.
 */
#include "Engine/Physics/RegisterPhysicsComponents.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/PlaneCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    // The strings are the names scene files use, so renaming a class must leave its string alone
    // or existing files stop matching.
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<PlaneCollider>("PlaneCollider");
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<CharacterController>("CharacterController");
}

}  // namespace engine
