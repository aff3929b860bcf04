#pragma once
// The one place that registers every component type the game's scene and template files can
// name: the engine's, the framework's and the game's.

namespace engine {
class ComponentRegistry;
}

namespace Client {

/// Registers every component type the game uses with `registry`, once per registry.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace Client
