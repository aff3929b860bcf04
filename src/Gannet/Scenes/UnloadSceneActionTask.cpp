/*
 * Passes the unload to the service and ends the action from its callback, or at once on refusal,
 * when no callback would come.
 */
#include "Gannet/Scenes/UnloadSceneActionTask.h"

namespace Gannet {

std::string UnloadSceneActionTask::info() const {
    return "<color=red>Unload</color> <color=yellow>" + GNParameterText(_scene) + "</color> Scene";
}

void UnloadSceneActionTask::OnExecute() {
    if (!_scenesService->UnloadScene(_scene.value(),
                                     _callback.Make<>(*this, [] { return true; }))) {
        EndAction(false);
    }
}

}  // namespace Gannet
