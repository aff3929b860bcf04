/*
 * Moves an action through its states: Start and Update run the hooks and return the status those
 * hooks left behind, while EndAction settles a running action from inside a hook or later. Hooks
 * go through RunHook, which turns an exception into a failure.
 */
#include "Engine/Graphs/ActionTask.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphs/GraphOwner.h"

namespace engine::graphs {

void ActionTask::EndAction(bool success) {
    if (status_ == RunStatus::Running) {
        status_ = success ? RunStatus::Success : RunStatus::Failure;
    }
}

double ActionTask::elapsedTime() const {
    return started_ ? agent().time().time() - startTime_ : 0.0;
}

RunStatus ActionTask::Start() {
    if (!EnsureInitialised()) {
        status_ = RunStatus::Failure;
        return status_;
    }
    status_ = RunStatus::Running;
    startTime_ = agent().time().time();
    started_ = true;
    if (RunHook("OnExecute", &ActionTask::OnExecute) && status_ == RunStatus::Running) {
        RunHook("OnUpdate", &ActionTask::OnUpdate);
    }
    return status_;
}

RunStatus ActionTask::Update() {
    if (status_ == RunStatus::Running) {
        RunHook("OnUpdate", &ActionTask::OnUpdate);
    }
    return status_;
}

void ActionTask::Interrupt() {
    if (status_ != RunStatus::Running) {
        return;
    }
    // Set before OnStop runs, so an EndAction inside that hook does nothing and an exception from
    // it leaves the action idle.
    status_ = RunStatus::Idle;
    RunHook("OnStop", &ActionTask::OnStop);
}

bool ActionTask::RunHook(std::string_view name, void (ActionTask::*hook)()) {
    if (Guard(name, [&] { (this->*hook)(); })) {
        return true;
    }
    // An interrupted action stays idle; any other ends with failure.
    if (status_ != RunStatus::Idle) {
        // This replaces even a result already set: EndAction(true) followed by an exception ends
        // as Failure.
        status_ = RunStatus::Failure;
    }
    return false;
}

}  // namespace engine::graphs
