#pragma once
// A condition: checked when its transition is evaluated or its tree leaf is reached. Besides its
// check, a condition can be told from outside (an event or UI handler) that its next evaluation
// holds: YieldTrue makes that one evaluation true, then the check answers again.

#include "Engine/Graphs/Task.h"

namespace engine::graphs {

class ConditionTask : public Task {
public:
    /// Makes the next evaluation of this condition true, once, whatever OnCheck would say.
    void YieldTrue() { yielded_ = true; }

protected:
    ConditionTask() = default;

    /// Whether the condition holds now. An exception is logged and counts as false.
    virtual bool OnCheck() { return false; }

private:
    friend struct detail::TaskDriver;

    // First use, then a pending yield, then the check. A broken task is false.
    bool Evaluate();

    bool yielded_ = false;
};

}  // namespace engine::graphs
