#include "Gannet/Scenes/ReloadSceneActionTask.h"

#include "Gannet/Scenes/GNScene.h"

namespace Gannet {

void ReloadSceneActionTask::OnExecute() {
    GNScene active;
    _scenesService->GetActiveScene(active);
    // Without a scene of the service's, `active` is a fresh identifier the service refuses.
    auto loaded = _callback.Make<engine::Scene*>(
        *this, [](engine::Scene* scene) { return scene != nullptr; });
    if (!_scenesService->ReloadScene(
            active, [] {}, std::move(loaded))) {
        EndAction(false);
    }
}

}  // namespace Gannet
