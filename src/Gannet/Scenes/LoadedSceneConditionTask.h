#pragma once
// Holds while its scene is loaded (never when Scene is none). When Scene is none at the task's
// first use, it also holds for the evaluation after any scene finishes loading.

#include "Engine/Graphs/Parameter.h"
#include "Engine/Graphs/TaskParameters.h"
#include "Gannet/Graphs/GNConditionTask.h"
#include "Gannet/Graphs/GNGraphValues.h"
#include "Gannet/Scenes/GNScene.h"
#include "Gannet/Scenes/IGNScenesService.h"

#include <string>

namespace Gannet {

class LoadedSceneConditionTask : public GNConditionTask<> {
    GN_TYPE(LoadedSceneConditionTask, GNConditionTask<>)
public:
    engine::graphs::Parameter<GNScene> Scene{GNNone<GNScene>()};

    ~LoadedSceneConditionTask() override;

    static void DescribeParameters(
        engine::graphs::TaskParameters<LoadedSceneConditionTask>& parameters) {
        parameters.Param("Scene", &LoadedSceneConditionTask::Scene);
    }
    std::string info() const override { return "Loaded " + GNParameterText(Scene) + " Scene"; }

protected:
    void Init(IGNContainer* container) override;
    bool OnCheck() override;

private:
    IGNScenesService* _scenesService = nullptr;
    int _listener = 0;  // 0: not listening
};

}  // namespace Gannet
