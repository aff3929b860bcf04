/*
 * Starts the load and leaves the action running until the service's callback reports whether a
 * scene arrived.
 */
#include "Gannet/Scenes/LoadSceneActionTask.h"

namespace Gannet {

std::string LoadSceneActionTask::info() const {
    return "<color=green>Load</color> <color=yellow>" + GNParameterText(_scene) + "</color> Scene";
}

void LoadSceneActionTask::OnExecute() {
    auto loaded = _callback.Make<engine::Scene*>(
        *this, [](engine::Scene* scene) { return scene != nullptr; });
    // A refused request never calls back, so the action has to end here.
    if (!_scenesService->LoadScene(_scene.value(), SetActive.value(), std::move(loaded))) {
        EndAction(false);
    }
}

}  // namespace Gannet
