#pragma once
// Registers the scene module's own component types with the scene-file registry.

namespace engine {

class ComponentRegistry;

/// Registers ConstantMotion.
void RegisterSceneComponents(ComponentRegistry& registry);

}  // namespace engine
