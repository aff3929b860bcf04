#pragma once
// Unloads the active scene when the scenes service loaded it, ending with success when the
// unload is done; ends with success at once when the active scene is not one of the service's,
// and with failure at once when its load or unload is still under way.

#include "Gannet/Graphs/GNActionCallback.h"
#include "Gannet/Graphs/GNActionTask.h"
#include "Gannet/Scenes/IGNScenesService.h"

#include <string>

namespace Gannet {

class UnloadActiveSceneActionTask : public GNActionTask<> {
    GN_TYPE(UnloadActiveSceneActionTask, GNActionTask<>)
public:
    std::string info() const override {
        return "<color=red>Unload</color> <color=yellow>ACTIVE</color> Scene";
    }

protected:
    void Init(IGNContainer* container) override;
    void OnExecute() override;
    void OnStop() override { _callback.Cancel(); }

private:
    IGNScenesService* _scenesService = nullptr;
    GNActionCallback _callback;
};

}  // namespace Gannet
