#pragma once
// One owner's run of a state machine. Entering a state starts its actions one after another
// (an action starts when the one before it has succeeded; a failure ends the list); each step
// advances the running action, then checks the state's transitions in order and takes the
// first open one: its trigger holds (every step, or once the actions have finished, succeeded
// or failed) and all its conditions hold. One transition per step at most, so a state entered
// in a step checks its transitions from the next one. A final state ends the machine with its
// actions' result once they have ended.

#include "Engine/Graphs/ActionTask.h"
#include "Engine/Graphs/ConditionTask.h"
#include "Engine/Graphs/GraphRun.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::graphs {

class StateMachineRun final : public GraphRun {
public:
    StateMachineRun(const GraphAsset& asset, const StateMachineDesc& machine, GraphOwner& owner,
                    const ValueTypes& types, const nlohmann::json* overrides, std::string label);

    std::string Describe() const override;

    /// The current (or, once stopped, the last) state's name; empty before the first step.
    std::string_view currentState() const;

private:
    void Rewind() override;
    RunStatus Advance() override;
    void StopActions() override;

    struct Transition {
        const TransitionDesc* desc;
        std::vector<std::unique_ptr<ConditionTask>> conditions;
    };
    struct State {
        const StateDesc* desc;
        std::vector<std::unique_ptr<ActionTask>> actions;
        std::vector<Transition> transitions;
    };

    // Each returns false when a task's hook stopped or restarted the graph.
    bool Enter(int state, unsigned generation);
    bool Exit(unsigned generation);
    bool RunActions(unsigned generation);
    // The target of the first open transition, or -1.
    bool FindOpenTransition(unsigned generation, int& target);
    bool TriggerHolds(TransitionTrigger trigger) const;
    RunStatus Result() const;

    const StateMachineDesc& machine_;
    std::vector<State> states_;
    int current_ = -1;
    std::size_t action_ = 0;               // the current action of the state's list
    bool actionStarted_ = false;           // ... has been started
    RunStatus actions_ = RunStatus::Idle;  // the list: Running until it ends
};

}  // namespace engine::graphs
