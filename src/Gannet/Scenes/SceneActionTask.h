#pragma once
// What the scene action tasks share: the scenes service, resolved at first use, and the
// callback that ends the action when the service reports; stopping the task cancels it.

#include "Gannet/Graphs/GNActionCallback.h"
#include "Gannet/Graphs/GNActionTask.h"
#include "Gannet/Scenes/IGNScenesService.h"

namespace Gannet {

class SceneActionTask : public GNActionTask<> {
    GN_TYPE(SceneActionTask, GNActionTask<>)

protected:
    void Init(IGNContainer* container) override;
    void OnStop() override { _callback.Cancel(); }

    IGNScenesService* _scenesService = nullptr;
    GNActionCallback _callback;
};

}  // namespace Gannet
