/*
 * Lets a pending yield answer once, if its generation is still current, before OnCheck decides;
 * failed initialisation is false.
 */
#include "Engine/Graphs/ConditionTask.h"

namespace engine::graphs {

bool ConditionTask::Evaluate() {
    if (!EnsureInitialised()) {
        return false;
    }
    if (yielded_) {
        yielded_ = false;
        if (graphGeneration_ && *graphGeneration_ == yieldedIn_) {
            return true;
        }
    }
    bool holds = false;
    Guard("OnCheck", [&] { holds = OnCheck(); });
    return holds;
}

}  // namespace engine::graphs
