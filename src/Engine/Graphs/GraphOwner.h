#pragma once
// The base of the two graph owner components, StateMachineOwner and BehaviourTreeOwner. An
// owner names a graph asset, may override some of its variables, and holds its own run of it:
// its blackboard and task instances, built once, at the first start (or the first blackboard
// access), and kept for the owner's life, so each task is initialised once per owner.
//
// A running graph steps once per frame in the graph runtime's Update. Only an active and
// enabled owner runs: disabling or destroying it stops its graph (with success), calling the
// stop hooks of its running actions while the object still exists. With startOnEnable (the
// default) enabling the owner starts the graph; without it, code starts it with StartGraph.

#include "Engine/Graphs/GraphAsset.h"
#include "Engine/Graphs/GraphRun.h"
#include "Engine/Graphs/RunStatus.h"
#include "Engine/Graphs/VariableOverrides.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <variant>

namespace engine::graphs {

class Blackboard;
class GraphRuntime;
class ValueTypes;

class GraphOwner : public Component {
public:
    ~GraphOwner() override;

    /// The graph asset's key (scene field "graph"). Read when the graph is first built.
    AssetKey graphAsset;
    /// Scene field "variables".
    VariableOverrides variables;
    /// Scene field "startOnEnable".
    bool startOnEnable = true;

    /// Starts the graph from its beginning; its first step comes with the runtime's next
    /// Update. Does nothing when it runs already, and logs a warning when the owner is not
    /// active and enabled. Builds the graph on first use: throws AssetError for a bad asset or
    /// override (after the runtime's onAssetError), GraphError for an owner without a graph key
    /// or a scene graph without a graph runtime.
    void StartGraph();
    /// Stops the running graph with this result; running actions get their stop hook. Does
    /// nothing when the graph is not running.
    void StopGraph(bool success);
    bool isRunning() const { return status_ == RunStatus::Running; }
    /// Idle before the first start, Running, then the result of the last run.
    RunStatus status() const { return status_; }

    /// The graph's variables. Builds the graph on first use, as StartGraph does.
    Blackboard& blackboard();
    /// "graph 'graphs/Visitor' on 'Visitor'", as messages name it.
    std::string label() const;
    /// What the graph does now: its state or running leaves, with their tasks' info texts.
    std::string DescribeGraph() const;

protected:
    GraphOwner() = default;
    /// A clone copies the authored fields only: it gets its own run when it starts.
    GraphOwner(const GraphOwner& other);

    template <class T>
    static void DescribeOwnerFields(FieldList<T>& fields) {
        fields.Field("graph", &GraphOwner::graphAsset)
            .Field("variables", &GraphOwner::variables)
            .Field("startOnEnable", &GraphOwner::startOnEnable);
    }

    /// This owner's kind of run over `asset`; throws AssetError when the asset is of the other
    /// kind.
    virtual std::unique_ptr<GraphRun> CreateRun(const GraphAsset& asset, const ValueTypes& types,
                                                const nlohmann::json* overrides) = 0;
    const GraphRun* run() const { return run_.get(); }

    /// CreateRun for a kind of graph: a Run over the asset's Desc.
    template <class Run, class Desc>
    std::unique_ptr<GraphRun> MakeRun(const GraphAsset& asset, const ValueTypes& types,
                                      const nlohmann::json* overrides, const char* ownerType) {
        const auto* desc = std::get_if<Desc>(&asset.graph);
        if (!desc) {
            ThrowWrongKind(asset, ownerType);
        }
        return std::make_unique<Run>(asset, *desc, *this, types, overrides, label());
    }

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class GraphRuntime;

    // Finds the runtime of this owner's scene graph and joins its update list.
    GraphRuntime& AttachToRuntime();
    GraphRun& EnsureRun();
    [[noreturn]] void ThrowWrongKind(const GraphAsset& asset, const char* ownerType) const;
    // One frame, from the runtime.
    void UpdateGraph();
    // The runtime goes before the owner: stop, and drop what refers to its registries.
    void ForgetRuntime();

    GraphRuntime* runtime_ = nullptr;
    std::shared_ptr<const GraphAsset> asset_;  // before run_, which refers into it
    std::unique_ptr<GraphRun> run_;
    RunStatus status_ = RunStatus::Idle;
};

}  // namespace engine::graphs
