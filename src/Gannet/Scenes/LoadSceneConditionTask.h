#pragma once
// Holds for the evaluation after a load of its scene begins (any scene's, when Scene is none);
// its own check is false. It listens from its Init, so from the task's first use on.

#include "Engine/Graphs/Parameter.h"
#include "Engine/Graphs/TaskParameters.h"
#include "Gannet/Graphs/GNConditionTask.h"
#include "Gannet/Graphs/GNGraphValues.h"
#include "Gannet/Scenes/GNScene.h"
#include "Gannet/Scenes/IGNScenesService.h"

#include <string>

namespace Gannet {

class LoadSceneConditionTask : public GNConditionTask<> {
    GN_TYPE(LoadSceneConditionTask, GNConditionTask<>)
public:
    engine::graphs::Parameter<GNScene> Scene{GNNone<GNScene>()};

    ~LoadSceneConditionTask() override;

    static void DescribeParameters(
        engine::graphs::TaskParameters<LoadSceneConditionTask>& parameters) {
        parameters.Param("Scene", &LoadSceneConditionTask::Scene);
    }
    std::string info() const override { return "Load " + GNParameterText(Scene) + " Scene"; }

protected:
    void Init(IGNContainer* container) override;

private:
    IGNScenesService* _scenesService = nullptr;
    int _listener = 0;
};

}  // namespace Gannet
