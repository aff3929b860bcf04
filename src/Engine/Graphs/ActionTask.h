#pragma once
// An action: started when its state is entered or its tree leaf is reached, updated once per
// graph step while it runs, and ended by the task itself with EndAction (from a hook, or later
// from a callback). Leaving the state or stopping the graph interrupts it (OnStop).
//
//     class Say : public engine::graphs::ActionTask {
//     public:
//         engine::graphs::Parameter<std::string> text;
//         static void DescribeParameters(engine::graphs::TaskParameters<Say>& parameters) {
//             parameters.Param("text", &Say::text);
//         }
//     protected:
//         void OnExecute() override { engine::LogInfo("{}", text.value()); EndAction(true); }
//     };

#include "Engine/Graphs/RunStatus.h"
#include "Engine/Graphs/Task.h"

namespace engine::graphs {

class ActionTask : public Task {
public:
    RunStatus status() const { return status_; }
    bool isRunning() const { return status_ == RunStatus::Running; }

    /// Ends the running action; its graph moves on from its next step (or at once, when called
    /// from the action's own hooks). Does nothing unless the action is running, so a late
    /// callback of an interrupted action is harmless.
    void EndAction(bool success);
    /// Scaled seconds since the action started; 0 when it has never started.
    double elapsedTime() const;

protected:
    ActionTask() = default;

    /// When the action starts, after the first-use hook. May end the action at once.
    virtual void OnExecute() {}
    /// Once per graph step while the action runs, starting in the step it started in (right
    /// after OnExecute, unless that ended it).
    virtual void OnUpdate() {}
    /// When the action is interrupted while running: its state is left or its graph stopped.
    /// Not called for an action that ended by itself.
    virtual void OnStop() {}

private:
    friend struct detail::TaskDriver;

    // Every exception of a hook is logged and fails the action.
    RunStatus Start();
    RunStatus Update();
    void Interrupt();
    bool RunHook(std::string_view name, void (ActionTask::*hook)());

    RunStatus status_ = RunStatus::Idle;
    double startTime_ = 0.0;
    bool started_ = false;
};

}  // namespace engine::graphs
