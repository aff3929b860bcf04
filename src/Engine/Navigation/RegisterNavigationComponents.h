#pragma once
// Registers the navigation module's component types with the scene-file registry.

namespace engine {

class ComponentRegistry;

/// Registers NavMeshAgent, NavMeshSurface and NavMeshObstacle under those names.
void RegisterNavigationComponents(ComponentRegistry& registry);

}  // namespace engine
