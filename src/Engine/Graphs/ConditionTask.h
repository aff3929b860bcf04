#pragma once
// A condition: checked when its transition is evaluated or its tree leaf is reached. Besides its
// check, a condition can be told from outside (an event or UI handler) that it holds now:
// YieldTrue makes one evaluation in the graph's current or next step true, then the check
// answers again. A yield the graph does not evaluate in that step is dropped (the graph was
// elsewhere), as is one made before a restart.

#include "Engine/Graphs/Task.h"

namespace engine::graphs {

class ConditionTask : public Task {
public:
    /// Makes one evaluation of this condition in the graph's current or next step true,
    /// whatever OnCheck would say.
    void YieldTrue() {
        yielded_ = true;
        yieldedIn_ = graphGeneration_ ? *graphGeneration_ : 0;
    }

protected:
    ConditionTask() = default;

    /// Whether the condition holds now. An exception is logged and counts as false.
    virtual bool OnCheck() { return false; }

private:
    friend struct detail::TaskDriver;

    // First use, then a pending yield, then the check. A broken task is false.
    bool Evaluate();

    // The run's generation, which moves on at the end of each step and at each restart or stop;
    // a yield holds while it has not moved. Null for a condition made outside a graph.
    const unsigned* graphGeneration_ = nullptr;
    unsigned yieldedIn_ = 0;
    bool yielded_ = false;
};

}  // namespace engine::graphs
