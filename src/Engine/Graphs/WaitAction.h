#pragma once
// The built-in timed wait: runs for "seconds" of scaled time, then succeeds. A negative or
// non-numeric duration ends it at its first update.

#include "Engine/Graphs/ActionTask.h"
#include "Engine/Graphs/Parameter.h"
#include "Engine/Graphs/TaskParameters.h"

namespace engine::graphs {

class WaitAction final : public ActionTask {
public:
    Parameter<float> seconds;

    static void DescribeParameters(TaskParameters<WaitAction>& parameters) {
        parameters.Param("seconds", &WaitAction::seconds);
    }

    /// "Wait 2.5 s", or "Wait $lieTime s" when bound.
    std::string info() const override;

protected:
    void OnUpdate() override;
};

}  // namespace engine::graphs
