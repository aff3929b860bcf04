/*
 * Resolves the scenes service for the derived tasks, throwing when none is bound.
 */
#include "Gannet/Scenes/SceneActionTask.h"

namespace Gannet {

void SceneActionTask::Init(IGNContainer* container) {
    _scenesService = &IGNScenesService::From(container);
}

}  // namespace Gannet
