/*
 * Turns the service's load-begin notification into a true result for the condition, from Init
 * until destruction.
 */
#include "Gannet/Scenes/LoadSceneConditionTask.h"

namespace Gannet {

LoadSceneConditionTask::~LoadSceneConditionTask() {
    // Still null when Init never ran or found no service, so nothing was registered.
    if (_scenesService) {
        _scenesService->OnSceneLoad().Remove(_listener);
    }
}

void LoadSceneConditionTask::Init(IGNContainer* container) {
    _scenesService = &IGNScenesService::From(container);
    _listener = _scenesService->OnSceneLoad().Add([this](const GNScene& loading) {
        if (Scene.value().IsNone() || Scene.value() == loading) {
            YieldTrue();
        }
    });
}

}  // namespace Gannet
