#pragma once
// The game's value and task types for behaviour graphs, registered after the framework's
// (Gannet::RegisterGannetGraphTypes).

namespace engine::graphs {
class GraphRuntime;
}  // namespace engine::graphs

namespace Client {

/// Throws std::logic_error when a name is already registered (a second call).
void RegisterGameGraphTypes(engine::graphs::GraphRuntime& runtime);

}  // namespace Client
