#pragma once
// Registers the graph owner components with the scene-file registry.

namespace engine {
class ComponentRegistry;
}

namespace engine::graphs {

/// Registers StateMachineOwner and BehaviourTreeOwner, with their fields "graph" (an asset
/// key), "variables" (an object of variable values) and "startOnEnable" (a boolean).
void RegisterGraphComponents(ComponentRegistry& registry);

}  // namespace engine::graphs
