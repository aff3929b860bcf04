/*
 * Injects a graph task from the process-wide container and words the error for a missing agent.
 * Failures found here are returned as text, so the caller decides how to raise them.
 */
#include "Gannet/Graphs/GNTaskInjection.h"

#include "Engine/Graphs/GraphOwner.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/Core/GNObjectClass.h"

#include <fmt/format.h>

namespace Gannet {

std::string GNInjectTask(GNObject& task) {
    IGNContainer* container = GNContextRoot::Container();
    if (!container) {
        return "no context root has made the container the task is injected from";
    }
    // Init runs inside this call; the empty text after it means success.
    container->Inject(&task);
    return {};
}

std::string GNMissingAgentError(const engine::graphs::Task& task, const std::type_info& agent) {
    return fmt::format("the task runs on a {}, and '{}' has none", GNObjectClass::NameOf(agent),
                       task.gameObject().name());
}

}  // namespace Gannet
