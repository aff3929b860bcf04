/*
 * Checks that a graph owner view starts the graphs on its object when it is injected and stops
 * them with success when it or the object goes away. The graphs run an endless task that records
 * its creation and its stop in two global lists, and the order of those records shows the order in
 * which the view worked. Components are added in the opposite order to the view's, which tells a
 * stop made by the view from one made in component order.
 */
#include "Engine/Graphs/RegisterGraphComponents.h"
#include "GNGraphTestWorld.h"
#include "Gannet/Graphs/GNActionTask.h"
#include "Gannet/Graphs/GNGraphOwnerView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gannet::test {
namespace {

using ::testing::ElementsAre;

// "machine"/"tree" for the kind of owner a task runs on.
std::string KindOf(const engine::graphs::Task& task) {
    // Only two kinds of owner occur in these tests, so anything that is not a state machine counts
    // as a tree.
    return dynamic_cast<const engine::graphs::StateMachineOwner*>(&task.agent()) ? "machine"
                                                                                 : "tree";
}

// Global because the graphs create the tasks and the tests have no other way to reach them. The
// pointers do not own, so they may be followed only while the graphs exist.
std::vector<const engine::graphs::Task*> made;
std::vector<std::string> stops;

// Runs until stopped; notes when it is made and how its graph stood when it was stopped.
class EndlessActionTask : public GNActionTask<> {
    GN_TYPE(EndlessActionTask, GNActionTask<>)
public:
    EndlessActionTask() { made.push_back(this); }

protected:
    void Init(IGNContainer*) override {}
    void OnStop() override {
        // Read while the task is being stopped, so the graph's final status must already be set
        // and its object must still exist.
        const bool succeeded = agent().status() == engine::graphs::RunStatus::Success;
        stops.push_back(KindOf(*this) + " on " + gameObject().name() +
                        (succeeded ? " stopped with success" : " stopped with failure"));
    }
};

class GNGraphOwnerViewTest : public GNGraphTestWorld {
protected:
    GNGraphOwnerViewTest() {
        // The lists outlive each test, so records of an earlier one are dropped first.
        made.clear();
        stops.clear();
        Write("graphs/Machine", ActionMachine(R"([ { "task": "EndlessActionTask" } ])"));
        Write("graphs/Tree", R"({ "kind": "behaviourTree",
            "root": { "action": "EndlessActionTask" } })");
        Open();
        // The task type goes into the runtime's registry, which exists only after Open. It must be
        // there before a graph first starts and makes its tasks.
        runtime->graphs.tasks().Register<EndlessActionTask>("EndlessActionTask");
    }

    // A tree owner before a machine owner, so that component order and the view's order differ;
    // the view last.
    engine::GameObject& MakeVisitor() {
        engine::GameObject& object = runtime->graph.CreateObject("Visitor");
        tree = &AddOwner<engine::graphs::BehaviourTreeOwner>(object, "graphs/Tree");
        machine = &AddOwner<engine::graphs::StateMachineOwner>(object, "graphs/Machine");
        view = &object.AddComponent<GNGraphOwnerView>();
        return object;
    }

    engine::graphs::BehaviourTreeOwner* tree = nullptr;
    engine::graphs::StateMachineOwner* machine = nullptr;
    GNGraphOwnerView* view = nullptr;
};

TEST_F(GNGraphOwnerViewTest, StartsStateMachinesThenTreesWhenInjected) {
    MakeVisitor();
    EXPECT_FALSE(machine->isRunning());
    EXPECT_FALSE(tree->isRunning());

    RunFrame();  // the view starts and injects itself
    EXPECT_TRUE(machine->isRunning());
    EXPECT_TRUE(tree->isRunning());
    // Each graph makes its tasks when it first starts.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(KindOf(*made[0]), "machine");
    EXPECT_EQ(KindOf(*made[1]), "tree");
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(GNGraphOwnerViewTest, AnObjectEnabledAgainStartsItsGraphsAgain) {
    engine::GameObject& object = MakeVisitor();
    RunFrames(2);
    // Disabling stops the graphs at once and enabling restarts them, both without a frame in
    // between.
    object.SetActive(false);
    EXPECT_FALSE(machine->isRunning());
    EXPECT_FALSE(tree->isRunning());

    object.SetActive(true);
    EXPECT_TRUE(machine->isRunning());
    EXPECT_TRUE(tree->isRunning());
    EXPECT_EQ(made.size(), 2u) << "a restart makes no new tasks";
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(GNGraphOwnerViewTest, ACloneStartsItsGraphsOnlyWhenItsOwnViewIsInjected) {
    engine::graphs::RegisterGraphComponents(runtime->registry);
    runtime->registry.Register<GNGraphOwnerView>("GNGraphOwnerView");
    engine::GameObject& object = MakeVisitor();
    // Starts the original's graphs first, so the clone is taken from running owners and must still
    // begin stopped.
    RunFrame();
    engine::GameObject& copy = runtime->graph.Instantiate(object, nullptr);
    auto* copiedMachine = copy.GetComponent<engine::graphs::StateMachineOwner>();
    ASSERT_NE(copiedMachine, nullptr);
    EXPECT_FALSE(copiedMachine->isRunning());
    RunFrame();
    EXPECT_TRUE(copiedMachine->isRunning());
}

TEST_F(GNGraphOwnerViewTest, DestroyingTheObjectStopsItsGraphsWithSuccessWhileItExists) {
    engine::GameObject& object = MakeVisitor();
    RunFrames(2);
    runtime->graph.Destroy(object);
    RunFrame();
    // Tree before machine is the order in which the components were added. Each record names the
    // object, so it was still there when its graphs stopped.
    EXPECT_THAT(stops, ElementsAre("tree on Visitor stopped with success",
                                   "machine on Visitor stopped with success"));
    EXPECT_EQ(runtime->graph.Find("Visitor"), nullptr);
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(GNGraphOwnerViewTest, DestroyingTheViewStopsStateMachinesThenTreesWithSuccess) {
    MakeVisitor();
    RunFrames(2);
    // Only the view goes, so the owners remain and their status can be read below. The stops now
    // follow the view's order, machines first, unlike when the whole object is destroyed.
    runtime->graph.Destroy(*view);
    RunFrame();
    EXPECT_THAT(stops, ElementsAre("machine on Visitor stopped with success",
                                   "tree on Visitor stopped with success"));
    EXPECT_EQ(machine->status(), engine::graphs::RunStatus::Success);
    EXPECT_EQ(tree->status(), engine::graphs::RunStatus::Success);
}

}  // namespace
}  // namespace Gannet::test
