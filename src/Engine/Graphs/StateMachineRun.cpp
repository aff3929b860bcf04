/*
 * Makes the tasks of every state up front, then steps the machine through the states. current_
 * picks the state, while action_, actionStarted_ and actions_ track progress through its action
 * list. Advance copies generation_ and passes the copy down; helpers compare it after running task
 * hooks, because a hook can stop or restart the graph. A false return means the fields may already
 * describe another run, so the caller leaves without touching them.
 */
#include "Engine/Graphs/StateMachineRun.h"

#include "Engine/Graphs/TaskDriver.h"

#include <fmt/format.h>

namespace engine::graphs {

using detail::TaskDriver;

StateMachineRun::StateMachineRun(const GraphAsset& asset, const StateMachineDesc& machine,
                                 GraphOwner& owner, const ValueTypes& types,
                                 const nlohmann::json* overrides, std::string label)
    : GraphRun(asset, owner, types, overrides, std::move(label)), machine_(machine) {
    states_.reserve(machine.states.size());
    for (const StateDesc& desc : machine.states) {
        // The state keeps a pointer into the machine's description, as each transition does below,
        // so that description must outlive the run.
        State state{&desc, {}, {}};
        for (const TaskDesc& action : desc.actions) {
            state.actions.push_back(MakeTask<ActionTask>(action));
        }
        for (const TransitionDesc& transitionDesc : desc.transitions) {
            Transition transition{&transitionDesc, {}};
            for (const TaskDesc& condition : transitionDesc.conditions) {
                transition.conditions.push_back(MakeTask<ConditionTask>(condition));
            }
            state.transitions.push_back(std::move(transition));
        }
        states_.push_back(std::move(state));
    }
}

void StateMachineRun::Rewind() {
    // Resetting the index is enough, since Enter sets the other progress fields before they are
    // read again.
    current_ = -1;
}

RunStatus StateMachineRun::Advance() {
    const unsigned generation = generation_;
    if (current_ < 0) {
        // Entering the start state uses up the first step. If that state is final and its actions
        // all succeed at once, Result ends the machine in this same step.
        return Enter(machine_.start, generation) ? Result() : RunStatus::Running;
    }
    if (!RunActions(generation)) {
        return RunStatus::Running;
    }
    int target = -1;
    if (!FindOpenTransition(generation, target)) {
        return RunStatus::Running;
    }
    // A target of -1 means nothing was open and the state stays. A transition back to the current
    // state still exits and enters, so its actions restart from the first.
    if (target >= 0 && !(Exit(generation) && Enter(target, generation))) {
        return RunStatus::Running;
    }
    return Result();
}

void StateMachineRun::StopActions() {
    if (current_ >= 0 && actions_ == RunStatus::Running && actionStarted_) {
        TaskDriver::Interrupt(*states_[current_].actions[action_]);
    }
}

std::string StateMachineRun::Describe() const {
    if (current_ < 0) {
        return "not started";
    }
    const State& state = states_[current_];
    switch (actions_) {
        case RunStatus::Running:
            return fmt::format("state \"{}\": {}", state.desc->name,
                               actionStarted_ ? state.actions[action_]->info() : "starting");
        case RunStatus::Failure:
            return fmt::format("state \"{}\": an action failed", state.desc->name);
        default:
            return fmt::format("state \"{}\": actions done", state.desc->name);
    }
}

std::string_view StateMachineRun::currentState() const {
    return current_ < 0 ? std::string_view() : std::string_view(states_[current_].desc->name);
}

bool StateMachineRun::Enter(int state, unsigned generation) {
    // Progress is set completely before the first action runs, because a hook may ask for the
    // current state or stop the graph.
    current_ = state;
    action_ = 0;
    actionStarted_ = false;
    actions_ = RunStatus::Running;
    return RunActions(generation);
}

bool StateMachineRun::Exit(unsigned generation) {
    if (actions_ == RunStatus::Running && actionStarted_) {
        TaskDriver::Interrupt(*states_[current_].actions[action_]);
    }
    // Interrupting can run the action's OnStop, which may itself restart the graph, so the copy is
    // compared only afterwards.
    return generation == generation_;
}

bool StateMachineRun::RunActions(unsigned generation) {
    const auto& actions = states_[current_].actions;
    while (actions_ == RunStatus::Running) {
        // An empty action list succeeds at once, which opens Finished and Succeeded transitions in
        // the entering state's next check.
        if (action_ == actions.size()) {
            actions_ = RunStatus::Success;
            break;
        }
        ActionTask& action = *actions[action_];
        RunStatus status;
        if (actionStarted_) {
            status = TaskDriver::Update(action);
        } else {
            // Set before Start, so that a stop coming from inside the action's own hook finds it
            // started and interrupts it.
            actionStarted_ = true;
            status = TaskDriver::Start(action);
        }
        // This check must come before any field is written, or an old call would overwrite the
        // progress of a restarted run.
        if (generation != generation_) {
            return false;
        }
        if (status == RunStatus::Running) {
            break;
        }
        if (status != RunStatus::Success) {
            actions_ = RunStatus::Failure;
            break;
        }
        // The loop goes on within the step: with two instant actions and a long third, action_
        // goes 0, 1, 2 and the third is started in the same call.
        ++action_;
        actionStarted_ = false;
    }
    return true;
}

bool StateMachineRun::FindOpenTransition(unsigned generation, int& target) {
    for (Transition& transition : states_[current_].transitions) {
        // Conditions behind a closed trigger are not evaluated at all, so their hooks do not run.
        if (!TriggerHolds(transition.desc->trigger)) {
            continue;
        }
        // A transition without conditions is open as soon as its trigger holds.
        bool holds = true;
        for (const auto& condition : transition.conditions) {
            holds = TaskDriver::Evaluate(*condition);
            if (generation != generation_) {
                return false;
            }
            if (!holds) {
                break;
            }
        }
        if (holds) {
            target = transition.desc->target;
            return true;
        }
    }
    return true;
}

bool StateMachineRun::TriggerHolds(TransitionTrigger trigger) const {
    switch (trigger) {
        case TransitionTrigger::EveryStep:
            return true;
        case TransitionTrigger::Finished:
            return actions_ != RunStatus::Running;
        case TransitionTrigger::Succeeded:
            return actions_ == RunStatus::Success;
        case TransitionTrigger::Failed:
            return actions_ == RunStatus::Failure;
    }
    return false;
}

RunStatus StateMachineRun::Result() const {
    if (states_[current_].desc->final && actions_ != RunStatus::Running) {
        return actions_;
    }
    return RunStatus::Running;
}

}  // namespace engine::graphs
