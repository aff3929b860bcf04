/*
 * Gives tasks access to their owner and runs their one-time initialisation. agent_ and spec_ stay
 * null until TaskDriver::Attach sets them, so each accessor here handles a task made outside a
 * graph, either by throwing or by returning empty text.
 */
#include "Engine/Graphs/Task.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphs/GraphAsset.h"
#include "Engine/Graphs/GraphError.h"
#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Graphs/TaskRegistry.h"

namespace engine::graphs {

namespace {
// A named constant, because typeName and site return references that must outlive the call.
const std::string kNoText;
}

GraphOwner& Task::agent() const {
    if (!agent_) {
        throw GraphError("a task made outside a graph has no agent");
    }
    return *agent_;
}

GameObject& Task::gameObject() const {
    return agent().gameObject();
}

Blackboard& Task::blackboard() const {
    return agent().blackboard();
}

const std::string& Task::typeName() const {
    return spec_ ? spec_->type->name() : kNoText;
}

const std::string& Task::site() const {
    return spec_ ? spec_->site : kNoText;
}

bool Task::EnsureInitialised() {
    // Ready and Broken are both final, so OnInit is not run again after a failure.
    if (init_ != InitState::Pending) {
        return init_ == InitState::Ready;
    }
    std::string error;
    const bool returned = Guard("OnInit", [&] { error = OnInit(); });
    if (!returned) {
        init_ = InitState::Broken;  // Guard logged the exception
        return false;
    }
    if (!error.empty()) {
        init_ = InitState::Broken;
        LogFailure("OnInit", error);
        return false;
    }
    init_ = InitState::Ready;
    return true;
}

void Task::LogFailure(std::string_view hook, std::string_view message) const {
    // Without both pointers there is no owner label or site to name, so a general message is
    // logged.
    if (!agent_ || !spec_) {
        LogError("{} of a task outside a graph failed: {}", hook, message);
        return;
    }
    LogError("{}: {} of {} failed: {}", agent_->label(), hook, spec_->site, message);
}

}  // namespace engine::graphs
