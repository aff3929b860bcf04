/*
 * Unloads the active scene if the service loaded it; otherwise there is nothing to wait for and
 * the action succeeds at once.
 */
#include "Gannet/Scenes/UnloadActiveSceneActionTask.h"

#include "Gannet/Scenes/GNScene.h"

namespace Gannet {

void UnloadActiveSceneActionTask::OnExecute() {
    GNScene active;
    if (!_scenesService->GetActiveScene(active)) {
        EndAction(true);
        return;
    }
    if (!_scenesService->UnloadScene(active, _callback.Make<>(*this, [] { return true; }))) {
        EndAction(false);
    }
}

}  // namespace Gannet
