#pragma once
// Unloads the active scene when the scenes service loaded it, ending with success when the
// unload is done; ends with success at once when the active scene is not one of the service's,
// and with failure at once when its load or unload is still under way.

#include "Gannet/Scenes/SceneActionTask.h"

#include <string>

namespace Gannet {

class UnloadActiveSceneActionTask : public SceneActionTask {
    GN_TYPE(UnloadActiveSceneActionTask, SceneActionTask)
public:
    std::string info() const override {
        return "<color=red>Unload</color> <color=yellow>ACTIVE</color> Scene";
    }

protected:
    void OnExecute() override;
};

}  // namespace Gannet
