#pragma once
// Registers the physics module's component types with the scene-file registry.

namespace engine {

class ComponentRegistry;

/// Registers BoxCollider, SphereCollider, CapsuleCollider, PlaneCollider, Rigidbody and
/// CharacterController under those names.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
