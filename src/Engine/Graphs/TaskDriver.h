#pragma once
// How graph runs drive their tasks: the one way into a task's life cycle besides the task's own
// EndAction and YieldTrue. Internal to the graph module.

#include "Engine/Graphs/ActionTask.h"
#include "Engine/Graphs/ConditionTask.h"

namespace engine::graphs::detail {

struct TaskDriver {
    static void Attach(Task& task, GraphOwner& agent, const TaskDesc& desc) {
        task.agent_ = &agent;
        task.spec_ = &desc;
    }
    /// First use, OnExecute, then the first OnUpdate; the status after them.
    static RunStatus Start(ActionTask& action) { return action.Start(); }
    /// OnUpdate while running; the status after it (also for an action ended from outside).
    static RunStatus Update(ActionTask& action) { return action.Update(); }
    /// OnStop when running; the action is idle afterwards.
    static void Interrupt(ActionTask& action) { action.Interrupt(); }
    static bool Evaluate(ConditionTask& condition) { return condition.Evaluate(); }
    /// Ties the condition's yields to the steps of its run.
    static void Follow(ConditionTask& condition, const unsigned& generation) {
        condition.graphGeneration_ = &generation;
    }
};

}  // namespace engine::graphs::detail
