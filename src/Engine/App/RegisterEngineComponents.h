#pragma once

namespace engine {

class ComponentRegistry;

/// Registers every component type of the engine's modules with the scene-file registry.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
