#pragma once
// Registers the framework's scene components with the scene-file registry: the entity root, the
// graph owner view and the framework's authoring classes.

namespace engine {
class ComponentRegistry;
}

namespace Gannet {

/// Registers every framework component type with `registry`, once per registry.
void RegisterGannetComponents(engine::ComponentRegistry& registry);

}  // namespace Gannet
