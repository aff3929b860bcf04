#pragma once
// The game's additions to a graph runtime: the framework's value types and
// tasks, then the game's own tasks. Called once per runtime, before the first
// scene with graph owners loads.

namespace engine::graphs {
class GraphRuntime;
}  // namespace engine::graphs

namespace Client {

/// Throws std::logic_error when called twice for one runtime.
void RegisterGameGraphTypes(engine::graphs::GraphRuntime& runtime);

}  // namespace Client
