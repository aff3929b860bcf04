#pragma once
// Reloads the active scene when the scenes service loaded it, keeping it active; ends with
// success when the load has put it back into the world, with failure at once when the active
// scene is not one of the service's (or is being loaded or unloaded), and with failure when its
// file cannot be loaded again.

#include "Gannet/Scenes/SceneActionTask.h"

#include <string>

namespace Gannet {

class ReloadSceneActionTask : public SceneActionTask {
    GN_TYPE(ReloadSceneActionTask, SceneActionTask)
public:
    std::string info() const override {
        return "<color=green>Reload</color> <color=yellow>Active</color> Scene";
    }

protected:
    void OnExecute() override;
};

}  // namespace Gannet
