#pragma once
// The framework's bridge into the graph runtime's tasks: a task is injected from the
// process-wide container at its first use (the runtime's OnInit), which calls its marked
// Init(container); there it resolves its services and reads its owner's entity, as a system does
// in Setup. Tasks derive from the four bases named after this template (GNActionTask.h,
// GNConditionTask.h), not from it.

#include "Gannet/Core/GNInjection.h"
#include "Gannet/Core/GNObjectClass.h"
#include "Gannet/Core/IGNContainer.h"
#include "Gannet/Core/IGNInjectable.h"
#include "Gannet/Graphs/GNTaskInjection.h"

#include <string>
#include <typeinfo>

namespace Gannet {

/// A task over the runtime's ActionTask or ConditionTask that runs on the graph owner itself.
template <class EngineTask>
class GNGraphTask : public EngineTask, public virtual IGNInjectable {
    GN_TYPE(GNGraphTask, IGNInjectable)
public:
    static void DescribeInjection(GNInjection<GNGraphTask>& injection) {
        injection.Method(&GNGraphTask::Init);
    }

protected:
    GNGraphTask() = default;

    /// Called once, by the injection of the task's first use, with the container itself.
    virtual void Init(IGNContainer* container) = 0;

    /// Injects the task, then gives the runtime's own first-use result. An error of Init
    /// propagates into the runtime, which logs it and fails the task at every use.
    std::string OnInit() final {
        if (std::string error = CheckAgent(); !error.empty()) {
            return error;
        }
        if (std::string error = GNInjectTask(*this); !error.empty()) {
            return error;
        }
        return EngineTask::OnInit();
    }

private:
    // The typed form checks that its agent exists, before anything is injected.
    virtual std::string CheckAgent() const { return {}; }
};

/// The same task running on the owner's component of type TAgent: its first use fails when the
/// owner's object has none.
template <class EngineTask, class TAgent>
class GNGraphTaskOf : public GNGraphTask<EngineTask> {
    GN_TYPE(GNGraphTaskOf, GNGraphTask<EngineTask>)
public:
    /// The owner's component of type TAgent. Throws engine::graphs::GraphError when the owner's
    /// object has none (a task that has passed its first use had one then).
    TAgent& AgentComponent() const { return GNRequireAgent<TAgent>(*this); }

protected:
    GNGraphTaskOf() = default;

private:
    std::string CheckAgent() const final {
        return GNFindAgent<TAgent>(*this) ? std::string()
                                          : GNMissingAgentError(*this, typeid(TAgent));
    }
};

}  // namespace Gannet
