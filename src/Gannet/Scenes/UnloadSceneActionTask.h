#pragma once
// Unloads its scene; ends with success when the unload is done, with failure at once when the
// service does not take the request (the scene is not loaded, or its load or unload is under
// way).

#include "Engine/Graphs/Parameter.h"
#include "Engine/Graphs/TaskParameters.h"
#include "Gannet/Graphs/GNGraphValues.h"
#include "Gannet/Scenes/GNScene.h"
#include "Gannet/Scenes/SceneActionTask.h"

#include <string>

namespace Gannet {

class UnloadSceneActionTask : public SceneActionTask {
    GN_TYPE(UnloadSceneActionTask, SceneActionTask)
public:
    engine::graphs::Parameter<GNScene> _scene{GNNone<GNScene>()};

    static void DescribeParameters(
        engine::graphs::TaskParameters<UnloadSceneActionTask>& parameters) {
        parameters.Param("_scene", &UnloadSceneActionTask::_scene);
    }
    std::string info() const override;

protected:
    void OnExecute() override;
};

}  // namespace Gannet
