#pragma once
// The framework's additions to a graph runtime: the value types of its identifiers (GNEvent,
// GNScene, GNScreen, GNButton, GNToggle, written as GNGraphValues.h says) and its graph tasks.
// The game calls it once per runtime, before any graph is built (before the first scene with
// graph owners is loaded).

namespace engine::graphs {
class GraphRuntime;
}

namespace Gannet {

/// Registers the framework's value types, then its tasks. Throws std::logic_error when called
/// twice for one runtime.
void RegisterGannetGraphTypes(engine::graphs::GraphRuntime& runtime);

}  // namespace Gannet
