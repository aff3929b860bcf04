#pragma once
// The built-in timed wait: runs for "seconds" of scaled time, then succeeds. A graph file cannot
// give it a negative duration; a bound variable that holds one ends it at its first update.

#include "Engine/Graphs/ActionTask.h"
#include "Engine/Graphs/Parameter.h"
#include "Engine/Graphs/TaskParameters.h"

namespace engine::graphs {

class WaitAction final : public ActionTask {
public:
    Parameter<float> seconds;

    static void DescribeParameters(TaskParameters<WaitAction>& parameters) {
        parameters.Param("seconds", &WaitAction::seconds, &CheckSeconds);
    }
    /// Throws std::invalid_argument for a negative duration.
    static void CheckSeconds(const float& seconds);

    /// "Wait 2.5 s", or "Wait $lieTime s" when bound.
    std::string info() const override;

protected:
    void OnUpdate() override;
};

}  // namespace engine::graphs
