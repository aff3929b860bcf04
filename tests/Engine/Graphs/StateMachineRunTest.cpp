// State machines stepped frame by frame: entering states, actions in order, transitions on
// conditions and on the end of the actions, final states, and conditions yielded from outside.

#include "GraphTestWorld.h"

namespace engine::graphs::test {
namespace {

using StateMachineRunTest = GraphTestWorld;

TEST_F(StateMachineRunTest, EntersTheStartStateAtTheFirstStepAndWaitsForItsCondition) {
    StateMachineOwner& guard = AddOwner("Guard", "graphs/Machine");
    EXPECT_TRUE(guard.isRunning());
    EXPECT_TRUE(TakeJournal().empty()) << "nothing runs before the runtime's update";

    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Guard/idle:init", "Guard/idle:start", "Guard/idle:update"}));
    EXPECT_EQ(guard.currentState(), "Idle");
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Guard/idle:update"}));
    EXPECT_EQ(guard.currentState(), "Idle");
}

TEST_F(StateMachineRunTest, ATransitionWhoseConditionsHoldRunsTheNextStatesActionsInOrder) {
    StateMachineOwner& guard = AddOwner("Guard", "graphs/Machine");
    Frame();
    TakeJournal();
    guard.blackboard().Set<bool>("go", true);

    Frame();
    // The state is left (its running action interrupted), the next one entered in the same step;
    // actions that end at once hand over to the next one within the step.
    EXPECT_EQ(TakeJournal(),
              (Lines{"Guard/idle:update", "Guard/idle:stop", "Guard/a:init", "Guard/a:start",
                     "Guard/a:success", "Guard/b:init", "Guard/b:start", "Guard/b:update"}));
    EXPECT_EQ(guard.currentState(), "Work");

    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Guard/b:update", "Guard/b:success", "Guard/c:init",
                                    "Guard/c:start", "Guard/c:success"}));
    // "on success" is open in the step the list ended; the final state's action ends at once.
    EXPECT_EQ(guard.currentState(), "Done");
    EXPECT_EQ(guard.status(), RunStatus::Success);
    EXPECT_EQ(guard.blackboard().Get<int>("count"), 2);

    Frame();
    EXPECT_TRUE(TakeJournal().empty()) << "a finished graph does not step";
}

TEST_F(StateMachineRunTest, AFailedActionEndsTheListAndOpensTheFailureTransition) {
    StateMachineOwner& guard = AddOwner("Guard", "graphs/Machine");
    guard.blackboard().Set<bool>("go", true);
    guard.blackboard().Set<bool>("workOk", false);
    Frame();
    Frame();
    TakeJournal();

    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Guard/b:update", "Guard/b:failure", "Guard/failed:init",
                                    "Guard/failed:start", "Guard/failed:failure"}));
    EXPECT_EQ(guard.currentState(), "Failed");
    EXPECT_EQ(guard.status(), RunStatus::Failure);
}

TEST_F(StateMachineRunTest, AConditionYieldedFromOutsideHoldsForOneEvaluation) {
    StateMachineOwner& waiter = AddOwner("Waiter", "graphs/Signal");
    Frame();
    EXPECT_TRUE(Signal::instances().empty()) << "a condition is initialised at its first check";
    Frame();
    ASSERT_EQ(Signal::instances().size(), 1u);
    EXPECT_EQ(waiter.currentState(), "Wait");

    Signal::instances()[0]->YieldTrue();
    Frame();
    EXPECT_EQ(waiter.currentState(), "Got");
    Frame();  // "on finish" leads back
    EXPECT_EQ(waiter.currentState(), "Wait");
    Frame();
    Frame();
    EXPECT_EQ(waiter.currentState(), "Wait") << "the yield was used up by one evaluation";
    EXPECT_EQ(TakeJournal(), (Lines{"Waiter/got:init", "Waiter/got:start", "Waiter/got:success"}));
}

TEST_F(StateMachineRunTest, AYieldTheGraphDoesNotEvaluateAtOnceIsDropped) {
    StateMachineOwner& waiter = AddOwner("Waiter", "graphs/Signal");
    Frame();
    Frame();
    ASSERT_EQ(Signal::instances().size(), 1u);
    ConditionTask& signal = *Signal::instances()[0];

    signal.YieldTrue();
    Frame();
    ASSERT_EQ(waiter.currentState(), "Got");
    signal.YieldTrue();  // while the graph is elsewhere
    Frame();
    ASSERT_EQ(waiter.currentState(), "Wait");
    Frame();
    EXPECT_EQ(waiter.currentState(), "Wait") << "a yield made in another state fired on return";

    signal.YieldTrue();
    waiter.StopGraph(true);
    waiter.StartGraph();
    Frame();
    Frame();
    EXPECT_EQ(waiter.currentState(), "Wait") << "a restart kept the yield";
}

}  // namespace
}  // namespace engine::graphs::test
