/*
 * Asks the service on each check when a scene is set, and listens for any finished load when none
 * was set at Init.
 */
#include "Gannet/Scenes/LoadedSceneConditionTask.h"

namespace Gannet {

LoadedSceneConditionTask::~LoadedSceneConditionTask() {
    // A zero listener can also mean that Init never ran and _scenesService is null.
    if (_listener != 0) {
        _scenesService->OnSceneLoaded().Remove(_listener);
    }
}

void LoadedSceneConditionTask::Init(IGNContainer* container) {
    _scenesService = &IGNScenesService::From(container);
    if (Scene.value().IsNone()) {
        _listener = _scenesService->OnSceneLoaded().Add([this](const GNScene&) { YieldTrue(); });
    }
}

bool LoadedSceneConditionTask::OnCheck() {
    return !Scene.value().IsNone() && _scenesService->IsLoaded(Scene.value());
}

}  // namespace Gannet
