// The runtime's pass over its owners: creation order, a graph restarted from inside its own
// step, one runtime per scene graph, and tearing the runtime down before the scene graph.

#include "Engine/Graphs/GraphError.h"
#include "GraphTestWorld.h"

namespace engine::graphs::test {
namespace {

using GraphRuntimeTest = GraphTestWorld;

// Stops and restarts its own graph from inside its start hook.
class Restarter : public ActionTask {
protected:
    void OnExecute() override {
        Note(*this, "restarter", "start");
        agent().StopGraph(true);
        agent().StartGraph();
    }
    void OnStop() override { Note(*this, "restarter", "stop"); }
};

TEST_F(GraphRuntimeTest, OwnersStepInCreationOrder) {
    AddOwner<BehaviourTreeOwner>("First", "graphs/Loop");
    AddOwner<BehaviourTreeOwner>("Second", "graphs/Loop");
    GameObject& third = graph.CreateDetached("Third");
    auto& owner = third.AddComponent<BehaviourTreeOwner>();
    owner.graphAsset = AssetKey{"graphs/Loop"};
    Frame();
    TakeJournal();
    graph.Attach(third, graph.activeScene());
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"First/once:start", "First/once:success", "Second/once:start",
                                    "Second/once:success", "Third/once:init", "Third/once:start",
                                    "Third/once:success"}));
}

TEST_F(GraphRuntimeTest, ATaskThatRestartsItsOwnGraphEndsTheStepThere) {
    runtime->tasks().Register<Restarter>("Restarter");
    StateMachineOwner& owner = AddOwner("Loop", "graphs/Restart");
    Frame();
    Frame();
    // The action after the restarter never starts: each step ends where the graph restarted.
    EXPECT_EQ(TakeJournal(), (Lines{"Loop/restarter:start", "Loop/restarter:stop",
                                    "Loop/restarter:start", "Loop/restarter:stop"}));
    EXPECT_TRUE(owner.isRunning());
}

TEST_F(GraphRuntimeTest, TearingTheRuntimeDownFirstStopsItsGraphs) {
    StateMachineOwner& guard = AddOwner("Guard", "graphs/Machine");
    Frame();
    TakeJournal();
    runtime.reset();
    EXPECT_EQ(TakeJournal(), (Lines{"Guard/idle:stop"}));
    EXPECT_FALSE(guard.isRunning());
    EXPECT_THROW(guard.StartGraph(), GraphError) << "the owner has no runtime any more";
    owned.reset();  // the scene graph's teardown must not reach the runtime
}

TEST_F(GraphRuntimeTest, ASceneGraphHasOneRuntime) {
    EXPECT_EQ(&GraphRuntime::Of(graph), runtime.get());
    EXPECT_THROW(GraphRuntime(graph, catalog), std::logic_error);
    SceneGraph other(SceneServices{registry, time, random, routines});
    EXPECT_THROW(GraphRuntime::Of(other), GraphError);
}

}  // namespace
}  // namespace engine::graphs::test
