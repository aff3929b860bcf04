#pragma once
// The behaviour-graph runtime: state machines and behaviour trees read from JSON graph assets,
// each run by an owner component on a scene object with its own blackboard of typed variables
// and its own action and condition task instances.
//
// One GraphRuntime serves one scene graph. It holds the value types and task types graph files
// may name (the framework and the game register theirs on top of the built-in ones), the cache
// of graph assets, and the owners of the graph; Update steps every running graph once, in the
// order the owners were created, and belongs in the frame loop's AfterUpdate stage.
//
//     graphs::GraphRuntime graphs(sceneGraph, catalog);
//     graphs.tasks().Register<MoveTo>("MoveTo");
//     loop.AddHook(FrameStage::AfterUpdate, "behaviour graphs", [&] { graphs.Update(); });

#include "Engine/Graphs/GraphAssets.h"
#include "Engine/Graphs/TaskRegistry.h"
#include "Engine/Graphs/ValueTypes.h"
#include "Engine/Scene/GraphService.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
class AssetCatalog;
class SceneGraph;
}  // namespace engine

namespace engine::graphs {

class GraphOwner;

class GraphRuntime {
public:
    /// Serves the owners on `graph`, reading graph assets through `catalog`. Both must outlive
    /// it or be torn down after it. Throws std::logic_error when `graph` has a runtime already.
    GraphRuntime(SceneGraph& graph, const AssetCatalog& catalog);
    /// Stops every running graph (their stop hooks run) and lets go of every owner.
    ~GraphRuntime();
    GraphRuntime(const GraphRuntime&) = delete;
    GraphRuntime& operator=(const GraphRuntime&) = delete;

    ValueTypes& valueTypes() { return valueTypes_; }
    TaskRegistry& tasks() { return tasks_; }
    GraphAssets& assets() { return assets_; }

    /// One step of every running graph, in owner creation order. An exception that escapes an
    /// owner's step (its tasks' own are caught at the task) is logged and stops that graph with
    /// failure; the others go on. Owners made during the pass step from the next one.
    void Update();

    /// Owners on the graph (running or not).
    std::size_t ownerCount() const;

    /// Called when an owner's graph cannot be built from a broken asset (its graph file, or the
    /// owner's variable overrides), before the AssetError goes on to the caller, who logs it.
    /// The engine's runtime ends the run there. Empty by default.
    std::function<void()> onAssetError;

    /// The runtime serving `graph`; throws GraphError when there is none.
    static GraphRuntime& Of(const SceneGraph& graph);

private:
    friend class GraphOwner;
    void Add(GraphOwner& owner);
    void Remove(GraphOwner& owner);

    ValueTypes valueTypes_;
    TaskRegistry tasks_;
    GraphAssets assets_;
    std::vector<GraphOwner*> owners_;  // creation order; removed ones are null until compacted
    bool updating_ = false;
    bool holes_ = false;
    GraphService<GraphRuntime> served_;
};

}  // namespace engine::graphs
