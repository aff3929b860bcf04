#pragma once
// What the four task bases share at a task's first use: finding the typed agent, and injecting
// the task from the process-wide container.

#include "Engine/Graphs/GraphError.h"
#include "Engine/Graphs/Task.h"
#include "Engine/Scene/GameObject.h"

#include <string>
#include <typeinfo>

namespace Gannet {

class GNObject;

/// Injects `task` from GNContextRoot::Container(), which calls its marked Init(container).
/// Returns an error text when no context root has made the container yet; errors of Init
/// propagate.
std::string GNInjectTask(GNObject& task);

/// The error text of a task whose owner's object lacks the component its agent must be.
std::string GNMissingAgentError(const engine::graphs::Task& task, const std::type_info& agent);

/// The agent component of type T on the task's owner object, or null when it has none.
template <class T>
T* GNFindAgent(const engine::graphs::Task& task) {
    return task.gameObject().GetComponent<T>();
}

/// The agent component of type T; throws engine::graphs::GraphError when there is none.
template <class T>
T& GNRequireAgent(const engine::graphs::Task& task) {
    if (T* agent = GNFindAgent<T>(task)) {
        return *agent;
    }
    throw engine::graphs::GraphError(GNMissingAgentError(task, typeid(T)));
}

}  // namespace Gannet
