#pragma once
// The game's authoring classes: one "_" + name scene component per authored component type,
// which writes that component into its object's entity (see Gannet/ECS/GNComponent.h).

namespace engine {
class ComponentRegistry;
}

namespace Client {

/// Registers every authoring class of the game with `registry`, once per registry.
void RegisterGameAuthorings(engine::ComponentRegistry& registry);

}  // namespace Client
