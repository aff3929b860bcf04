#pragma once
// Loads its scene, made active when SetActive is set; ends with success when the load has put
// the scene into the world, with failure at once when the service does not take the request
// (an unknown scene, or one loaded or loading already) and when the scene's file cannot be
// loaded.

#include "Engine/Graphs/Parameter.h"
#include "Engine/Graphs/TaskParameters.h"
#include "Gannet/Graphs/GNGraphValues.h"
#include "Gannet/Scenes/GNScene.h"
#include "Gannet/Scenes/SceneActionTask.h"

#include <string>

namespace Gannet {

class LoadSceneActionTask : public SceneActionTask {
    GN_TYPE(LoadSceneActionTask, SceneActionTask)
public:
    engine::graphs::Parameter<GNScene> _scene{GNNone<GNScene>()};
    engine::graphs::Parameter<bool> SetActive;

    static void DescribeParameters(
        engine::graphs::TaskParameters<LoadSceneActionTask>& parameters) {
        parameters.Param("_scene", &LoadSceneActionTask::_scene)
            .Param("SetActive", &LoadSceneActionTask::SetActive);
    }
    std::string info() const override;

protected:
    void OnExecute() override;
};

}  // namespace Gannet
