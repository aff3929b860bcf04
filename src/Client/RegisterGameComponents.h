#pragma once
// The one place that registers every component type the game's scene and template files can
// name: the engine's, the framework's and the game's; and, with RegisterGame, every type the
// game's behaviour graphs name too.

namespace engine {
class ComponentRegistry;
class Runtime;
}  // namespace engine

namespace Client {

/// Registers every component type the game uses with `registry`, once per registry.
void RegisterGameComponents(engine::ComponentRegistry& registry);
/// The component types and the framework's and the game's graph types of `runtime`, once per
/// runtime: what a run of the game's scenes needs.
void RegisterGame(engine::Runtime& runtime);

}  // namespace Client
