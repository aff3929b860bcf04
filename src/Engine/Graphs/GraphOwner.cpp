/*
 * Ties a graph run to the life of its component. Enabling, or a call to StartGraph, builds the run
 * on demand through EnsureRun and restarts it; the runtime then calls UpdateGraph, which steps it
 * until it yields a result or is stopped. status_ alone decides whether the graph counts as
 * running, so each path that starts or ends a run must set it.
 */
#include "Engine/Graphs/GraphOwner.h"

#include "Engine/Assets/AssetError.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphs/GraphError.h"
#include "Engine/Graphs/GraphRuntime.h"
#include "Engine/Scene/GameObject.h"

#include <fmt/format.h>

namespace engine::graphs {

GraphOwner::GraphOwner(const GraphOwner& other)
    : Component(other),
      graphAsset(other.graphAsset),
      variables(other.variables),
      startOnEnable(other.startOnEnable) {}

// OnDestroy clears runtime_, so this acts only on an owner still attached, keeping the runtime
// from holding a dangling pointer.
GraphOwner::~GraphOwner() {
    if (runtime_) {
        runtime_->Remove(*this);
    }
}

void GraphOwner::StartGraph() {
    if (isRunning()) {
        return;
    }
    if (!isActiveAndEnabled()) {
        LogWarning("{}: not started: the owner is not active and enabled", label());
        return;
    }
    // Running is set only after the build and restart succeed; if either throws, the status stays
    // as it was.
    EnsureRun().Restart();
    status_ = RunStatus::Running;
}

void GraphOwner::StopGraph(bool success) {
    if (!isRunning()) {
        return;
    }
    // The result first, so that a stop hook sees the graph stopped.
    status_ = success ? RunStatus::Success : RunStatus::Failure;
    run_->Interrupt();
}

Blackboard& GraphOwner::blackboard() {
    return EnsureRun().blackboard();
}

std::string GraphOwner::label() const {
    return fmt::format("graph '{}' on '{}'", graphAsset.key, gameObject().name());
}

std::string GraphOwner::DescribeGraph() const {
    if (!run_) {
        return fmt::format("{}: not built", label());
    }
    return fmt::format("{}: {}", label(), run_->Describe());
}

void GraphOwner::Awake() {
    AttachToRuntime();
}

void GraphOwner::OnEnable() {
    if (startOnEnable) {
        StartGraph();
    }
}

void GraphOwner::OnDisable() {
    StopGraph(true);
}

void GraphOwner::OnDestroy() {
    StopGraph(true);
    if (runtime_) {
        runtime_->Remove(*this);
        runtime_ = nullptr;
    }
}

// May run before Awake, as blackboard() gets here too; the test on runtime_ keeps the owner from
// being added twice.
GraphRuntime& GraphOwner::AttachToRuntime() {
    if (!runtime_) {
        GraphRuntime& runtime = GraphRuntime::Of(graph());
        runtime.Add(*this);
        // Set last, so a throw from Of or Add leaves the owner unattached and the next call tries
        // again.
        runtime_ = &runtime;
    }
    return *runtime_;
}

GraphRun& GraphOwner::EnsureRun() {
    if (run_) {
        return *run_;
    }
    GraphRuntime& runtime = AttachToRuntime();
    if (graphAsset.empty()) {
        throw GraphError(fmt::format("{}: the owner names no graph asset", label()));
    }
    try {
        asset_ = runtime.assets().Load(graphAsset.key);
        // If this throws, run_ stays null and the next use builds again.
        run_ = CreateRun(*asset_, runtime.valueTypes(), variables.values.get());
    } catch (const AssetError&) {
        if (runtime.onAssetError) {
            runtime.onAssetError();
        }
        // The callback only observes the error; the caller still receives it.
        throw;
    }
    return *run_;
}

void GraphOwner::ThrowWrongKind(const GraphAsset& asset, const char* ownerType) const {
    const GraphKind wanted = asset.kind() == GraphKind::StateMachine ? GraphKind::BehaviourTree
                                                                     : GraphKind::StateMachine;
    throw AssetError(fmt::format("{}: {} is {}, a {} runs {}", label(), asset.file,
                                 DescribeKind(asset.kind()), ownerType, DescribeKind(wanted)));
}

void GraphOwner::UpdateGraph() {
    if (!isRunning()) {
        return;
    }
    const RunStatus result = run_->Step();
    // A task may have stopped (or stopped and restarted) the graph during the step.
    if (result != RunStatus::Running && isRunning()) {
        status_ = result;
    }
}

void GraphOwner::ForgetRuntime() {
    StopGraph(true);
    // The run goes before the asset it refers into.
    run_.reset();
    asset_.reset();
    runtime_ = nullptr;
}

}  // namespace engine::graphs
