// Graph owners: their own task instances and blackboards, first-use errors and throwing tasks,
// stopping, disabling and destroying, and the checks made when a graph is built.

#include "Engine/Assets/AssetError.h"
#include "Engine/Graphs/GraphError.h"
#include "GraphTestWorld.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine::graphs::test {
namespace {

using GraphOwnerTest = GraphTestWorld;

// Counts the lines equal to the whole text, for tests where the number of events matters and not
// their order.
long CountOf(const Lines& lines, std::string_view line) {
    return std::count(lines.begin(), lines.end(), line);
}

// Both objects are called "Guard", so their journal lines look alike and the counts below cover
// the two together.
TEST_F(GraphOwnerTest, EachOwnerHasItsOwnTaskInstancesInitialisedOnce) {
    StateMachineOwner& first = AddOwner("Guard", "graphs/Machine");
    StateMachineOwner& second = AddOwner("Guard", "graphs/Machine");
    Frame();
    // Restarting the first owner must reuse its task instances. It adds a third start, after one
    // for each owner in the first frame, but no third init.
    first.StopGraph(true);
    first.StartGraph();
    Frame();
    second.blackboard().Set<bool>("go", true);
    Frame();
    const Lines journal = TakeJournal();
    EXPECT_EQ(CountOf(journal, "Guard/idle:init"), 2) << "one per owner, not one per start";
    EXPECT_EQ(CountOf(journal, "Guard/idle:start"), 3);
    EXPECT_EQ(first.blackboard().Get<bool>("go"), false) << "each owner has its own variables";
    EXPECT_EQ(first.currentState(), "Idle");
    EXPECT_EQ(second.currentState(), "Work");
}

TEST_F(GraphOwnerTest, ParametersReadAndWriteTheirVariableOrKeepTheirLiteral) {
    // Added without starting, so that the override of count is in place before StartGraph builds
    // the graph.
    StateMachineOwner& guard = AddOwner("Guard", "graphs/Machine", false);
    guard.variables.values = std::make_shared<const nlohmann::json>(R"({"count": 5})"_json);
    guard.StartGraph();
    guard.blackboard().Set<bool>("go", true);
    Frame();
    Frame();
    Frame();
    ASSERT_EQ(guard.status(), RunStatus::Success);
    // Add's "total" is bound to count (5 from the owner), its "amount" a literal 2.
    EXPECT_EQ(guard.blackboard().Get<int>("count"), 7);

    // A plain EXPECT_THROW would check only the type; catching the error by hand lets the test
    // compare the text, and the explicit failure covers the case where nothing is thrown.
    try {
        guard.blackboard().Get<float>("count");
        ADD_FAILURE() << "expected GraphError";
    } catch (const GraphError& error) {
        EXPECT_STREQ(error.what(),
                     "graph 'graphs/Machine' on 'Guard': blackboard variable \"count\" is of "
                     "type int, not float");
    }
    // Writing doesn't declare: the graph has no variable "goal", so Set throws instead of creating
    // one.
    EXPECT_THROW(guard.blackboard().Set<int>("goal", 1), GraphError);
}

TEST_F(GraphOwnerTest, FirstUseErrorsAndThrowingTasksAreLoggedAndFailTheTask) {
    StateMachineOwner& guard = AddOwner("Guard", "graphs/Broken");
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    // A broken task fails at once at its next use, without trying its first use again.
    EXPECT_EQ(TakeJournal(), (Lines{"Guard/bad:init"}));
    // The text after "failed:" is what OnInit returned in the first line and the exception's
    // message in the other two. The failed first use is logged once, while the throwing update is
    // logged each time it runs.
    EXPECT_EQ(errors, (Lines{"graph 'graphs/Broken' on 'Guard': OnInit of state \"A\", "
                             "actions[0] \"Step\" failed: no events service",
                             "graph 'graphs/Broken' on 'Guard': OnUpdate of state \"B\", "
                             "actions[0] \"Throw\" failed: boom in update",
                             "graph 'graphs/Broken' on 'Guard': OnUpdate of state \"B\", "
                             "actions[0] \"Throw\" failed: boom in update"}));
    EXPECT_EQ(guard.currentState(), "B");
    EXPECT_TRUE(guard.isRunning()) << "the frame and the graph go on";
}

// The argument of StopGraph becomes the final status, which is why the two owners are stopped with
// different values.
TEST_F(GraphOwnerTest, StoppingCallsTheStopHookOfRunningActions) {
    StateMachineOwner& guard = AddOwner("Guard", "graphs/Machine");
    BehaviourTreeOwner& bot = AddOwner<BehaviourTreeOwner>("Bot", "graphs/Forever");
    Frame();
    TakeJournal();
    guard.StopGraph(false);
    bot.StopGraph(true);
    EXPECT_EQ(TakeJournal(), (Lines{"Guard/idle:stop", "Bot/tock:stop"}));
    EXPECT_EQ(guard.status(), RunStatus::Failure);
    EXPECT_EQ(bot.status(), RunStatus::Success);
    // Passes the opposite result to a graph that has already stopped: no second stop hook may run,
    // and the earlier Failure must stand.
    guard.StopGraph(true);
    Frame();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(guard.status(), RunStatus::Failure) << "stopping a stopped graph changes nothing";
}

TEST_F(GraphOwnerTest, DisablingStopsTheGraphAndEnablingStartsItAgain) {
    StateMachineOwner& guard = AddOwner("Guard", "graphs/Machine");
    Frame();
    TakeJournal();
    guard.SetEnabled(false);
    EXPECT_FALSE(guard.isRunning());
    // Starting a disabled owner is refused with a warning, not an exception, and leaves no trace
    // in the journal.
    guard.StartGraph();
    EXPECT_FALSE(guard.isRunning());
    EXPECT_EQ(warnings, (Lines{"graph 'graphs/Machine' on 'Guard': not started: the owner is "
                               "not active and enabled"}));
    guard.SetEnabled(true);
    Frame();
    // The stop comes from disabling and the rest from enabling. There is no second init, because
    // the task instances outlive the stop.
    EXPECT_EQ(TakeJournal(), (Lines{"Guard/idle:stop", "Guard/idle:start", "Guard/idle:update"}));
}

TEST_F(GraphOwnerTest, DestroyingTheObjectStopsTheGraphBeforeTheObjectGoes) {
    StateMachineOwner& guard = AddOwner("Guard", "graphs/Machine");
    Frame();
    TakeJournal();
    // Destroy only marks the object; it goes at the end of the next frame, after the graphs have
    // stepped. The idle action therefore gets one more update before its stop hook.
    graph.Destroy(guard.gameObject());
    EXPECT_TRUE(guard.isRunning()) << "until the end of the frame";
    Frame();
    // The stop hook read its object's name: the object was still there.
    EXPECT_EQ(TakeJournal(), (Lines{"Guard/idle:update", "Guard/idle:stop"}));
    EXPECT_EQ(graph.objectCount(), 0);
    // The owner has to leave the runtime's list along with its object, or the next pass would
    // reach a destroyed component.
    EXPECT_EQ(runtime->ownerCount(), 0u);
}

TEST_F(GraphOwnerTest, WithoutStartOnEnableTheGraphWaitsForStartGraph) {
    BehaviourTreeOwner& bot = AddOwner<BehaviourTreeOwner>("Bot", "graphs/Loop", false);
    Frame();
    EXPECT_FALSE(bot.isRunning());
    // Idle is the status of a graph that has never been started, distinct from the Failure or
    // Success left by a stop.
    EXPECT_EQ(bot.status(), RunStatus::Idle);
    bot.StartGraph();
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Bot/once:init", "Bot/once:start", "Bot/once:success"}));
}

// A bad graph key, the wrong kind of graph and bad variable overrides come to light in StartGraph,
// not when the fields are set.
TEST_F(GraphOwnerTest, TheOwnersFieldsAreCheckedWhenItsGraphIsBuilt) {
    struct Case {
        std::string key;
        const char* overrides;
        std::string error;
    };
    // One expected message contains the file's path, so it is built from the data folder, with
    // forward slashes on every platform.
    const std::string tree = (GraphDataDir() / "graphs/Tree.json").generic_string();
    const Case cases[] = {
        {"graphs/Machine", R"({"count": "many"})",
         "graph 'graphs/Machine' on 'Guard': \"variables\": \"count\": expected an integer, got "
         "a string"},
        {"graphs/Machine", R"({"goal": 1})",
         "graph 'graphs/Machine' on 'Guard': \"variables\": \"goal\": the graph has no such "
         "variable"},
        {"graphs/Tree", "null",
         "graph 'graphs/Tree' on 'Guard': " + tree +
             " is a behaviour tree, a StateMachineOwner runs a state machine"},
        {"graphs/Nowhere", "null", "cannot load graph 'graphs/Nowhere': no asset has this key"},
    };
    int assetErrors = 0;
    // Counts the calls of the runtime's asset error callback, which must come in addition to the
    // exception that the caller sees.
    runtime->onAssetError = [&assetErrors] { ++assetErrors; };
    for (const Case& c : cases) {
        StateMachineOwner& guard = AddOwner("Guard", c.key, false);
        const auto overrides = nlohmann::json::parse(c.overrides);
        // A row with "null" leaves the overrides unset, so its error can come only from the graph
        // key.
        if (!overrides.is_null()) {
            guard.variables.values = std::make_shared<const nlohmann::json>(overrides);
        }
        try {
            guard.StartGraph();
            ADD_FAILURE() << "expected AssetError for " << c.overrides;
        } catch (const AssetError& error) {
            // Compares contents, not pointers, because one side is a std::string.
            EXPECT_EQ(error.what(), c.error);
        }
        EXPECT_FALSE(guard.isRunning());
    }
    EXPECT_EQ(assetErrors, static_cast<int>(std::size(cases))) << "each ends the run";
    StateMachineOwner& unnamed = AddOwner("Guard", "", false);
    // This start fails with GraphError rather than AssetError, so the callback stays silent and
    // the count remains at the four table rows.
    EXPECT_THROW(unnamed.StartGraph(), GraphError);
    EXPECT_EQ(assetErrors, static_cast<int>(std::size(cases))) << "no asset is broken";
}

TEST_F(GraphOwnerTest, DescribeGraphShowsWhatRunsWithTheTasksInfoTexts) {
    StateMachineOwner& guard = AddOwner("Guard", "graphs/Machine");
    BehaviourTreeOwner& bot = AddOwner<BehaviourTreeOwner>("Bot", "graphs/Tree");
    // Attaching an enabled owner doesn't yet run its graph; until the first frame the description
    // says so.
    EXPECT_EQ(guard.DescribeGraph(), "graph 'graphs/Machine' on 'Guard': not started");
    bot.blackboard().Set<bool>("left", true);
    // The tree needs two frames to get past its first two children, as the second run of the
    // repeat ends there and the wait begins.
    Frame();
    Frame();
    EXPECT_EQ(guard.DescribeGraph(),
              "graph 'graphs/Machine' on 'Guard': state \"Idle\": Step idle");
    // The path "root/2" is the third child of the root. A parameter bound to a variable is shown
    // by the variable's name with a dollar sign, not by its current value.
    EXPECT_EQ(bot.DescribeGraph(), "graph 'graphs/Tree' on 'Bot': node \"root/2\": Wait $pause s");
}

}  // namespace
}  // namespace engine::graphs::test
