#pragma once
// Registers the animation components with the scene-file registry.

namespace engine {

class ComponentRegistry;

/// Registers Animator (fields "controller", an asset key, and "speed") and ProceduralPose (its
/// animator, its parts and its motion sizes).
void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace engine
