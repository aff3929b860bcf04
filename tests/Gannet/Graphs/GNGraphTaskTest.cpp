/*
 * Runs small graphs written as JSON in a real engine runtime and checks how task classes built on
 * the framework's bases behave: when they are injected, which component they run on, and what a
 * failing injection does to the graph. A test writes its graph files, calls Open to build the
 * runtime and register the task classes by name, adds graph owners to objects, starts them and
 * runs frames before it looks at their state. Injection results come back through two file-level
 * variables, which the fixture clears for each test, and failures through the error lines the base
 * fixture collects.
 */
#include "Engine/Graphs/TaskParameters.h"
#include "GNGraphTestWorld.h"
#include "Gannet/Core/GNDebugNotification.h"
#include "Gannet/Core/IGNService.h"
#include "Gannet/Graphs/GNActionTask.h"
#include "Gannet/Graphs/GNConditionTask.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace Gannet::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

// How often each task instance was injected, and with which container.
std::map<const engine::graphs::Task*, int> injections;
// Holds the container passed to the latest counted Init, to be compared by address with the
// fixture's own.
IGNContainer* injectedWith = nullptr;

// A service a condition listens to, as the events service is listened to.
class BellService : public virtual IGNService {
    GN_TYPE(BellService, IGNService)
public:
    GNDebugNotification<> rung;
};

// Counts its injections; succeeds at once.
class CountedActionTask : public GNActionTask<> {
    GN_TYPE(CountedActionTask, GNActionTask<>)
protected:
    void Init(IGNContainer* container) override {
        // Keyed by the task's address, so two graphs naming the same class give two entries; a new
        // entry starts at 0 before it is raised.
        ++injections[this];
        injectedWith = container;
    }
    void OnExecute() override { EndAction(true); }
};

// Throws from Init.
class BrokenActionTask : public GNActionTask<> {
    GN_TYPE(BrokenActionTask, GNActionTask<>)
protected:
    void Init(IGNContainer*) override { throw std::runtime_error("no bell to ring"); }
};

// The component a typed task runs on.
class Bell : public engine::Component {
public:
    int rings = 0;
};

// Rings the owner's Bell.
class RingActionTask : public GNActionTask<Bell> {
    GN_TYPE(RingActionTask, GNActionTask<Bell>)
protected:
    void Init(IGNContainer*) override {}
    void OnExecute() override {
        ++AgentComponent().rings;
        EndAction(true);
    }
};

// Listens to the bell service from Init and holds once after each ring.
class HeardConditionTask : public GNConditionTask<> {
    GN_TYPE(HeardConditionTask, GNConditionTask<>)
public:
    // A condition that was never used still has a null bell_ and nothing to remove. Otherwise the
    // listener has to go, as it captured `this` and a later ring would call into a destroyed task.
    ~HeardConditionTask() override {
        if (bell_) {
            bell_->rung.Remove(listener_);
        }
    }

protected:
    void Init(IGNContainer* container) override {
        // Kept as a plain pointer up to the destructor, so the service has to outlive the task.
        bell_ = container->Resolve<BellService>();
        // The ring does not move the graph by itself: it marks the condition as holding, and the
        // machine sees that at a check in a later frame. The returned number is what Remove needs.
        listener_ = bell_->rung.Add([this] { YieldTrue(); });
    }

private:
    BellService* bell_ = nullptr;
    int listener_ = 0;
};

// Holds while its owner has a Bell.
class HasBellConditionTask : public GNConditionTask<Bell> {
    GN_TYPE(HasBellConditionTask, GNConditionTask<Bell>)
protected:
    void Init(IGNContainer*) override {}
    // rings starts at 0 and only grows, so this is true whenever it is reached; the failure in the
    // test comes from an owner without a Bell.
    bool OnCheck() override { return AgentComponent().rings >= 0; }
};

class GNGraphTaskTest : public GNGraphTestWorld {
protected:
    // googletest makes a new fixture for each test, but these variables outlive it. Old counts
    // would spoil the next test, and their keys are addresses a new task could reuse.
    GNGraphTaskTest() {
        injections.clear();
        injectedWith = nullptr;
    }
    // The graphs' tasks listen to the bell: they go first.
    ~GNGraphTaskTest() override { runtime.reset(); }

    // Hides the base's Open and calls it with a binder for the bell, which stays a member of the
    // fixture. The names are registered before a test adds owners, whose graph files refer to
    // them.
    void Open() {
        GNGraphTestWorld::Open([this](IGNContainer& c) { c.Bind(&bell); });
        engine::graphs::TaskRegistry& tasks = runtime->graphs.tasks();
        tasks.Register<CountedActionTask>("CountedActionTask");
        tasks.Register<BrokenActionTask>("BrokenActionTask");
        tasks.Register<RingActionTask>("RingActionTask");
        tasks.Register<HeardConditionTask>("HeardConditionTask");
        tasks.Register<HasBellConditionTask>("HasBellConditionTask");
    }

    // Destroyed before the base's destructor runs, which is why the destructor above resets the
    // runtime early instead of leaving it to the base.
    BellService bell;
};

TEST_F(GNGraphTaskTest, EachTaskInstanceIsInjectedOnceAtItsFirstUse) {
    Write("graphs/Machine", ActionMachine(R"([ { "task": "CountedActionTask" } ])"));
    Write("graphs/Tree", R"({ "kind": "behaviourTree",
        "root": { "action": "CountedActionTask" } })");
    Open();
    engine::GameObject& object = runtime->graph.CreateObject("Visitor");
    auto& machine = AddOwner<engine::graphs::StateMachineOwner>(object, "graphs/Machine");
    auto& tree = AddOwner<engine::graphs::BehaviourTreeOwner>(object, "graphs/Tree");

    machine.StartGraph();
    tree.StartGraph();
    EXPECT_TRUE(injections.empty()) << "starting a graph does not use its tasks yet";

    RunFrames(3);
    // Both graphs ran again (the machine once more after its restart): still one injection each.
    machine.StartGraph();
    tree.StartGraph();
    RunFrames(3);
    EXPECT_EQ(machine.currentState(), "Succeeded");
    EXPECT_EQ(tree.status(), engine::graphs::RunStatus::Success);
    ASSERT_EQ(injections.size(), 2u);
    EXPECT_THAT(injections, UnorderedElementsAre(Pair(testing::_, 1), Pair(testing::_, 1)));
    EXPECT_EQ(injectedWith, container) << "Init gets the container itself";
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(GNGraphTaskTest, TypedTasksRunOnTheOwnersComponentAndFailWithoutIt) {
    Write("graphs/Ring", ActionMachine(R"([ { "task": "RingActionTask" } ])"));
    Write("graphs/HasBell", R"({ "kind": "behaviourTree",
        "root": { "condition": "HasBellConditionTask" } })");
    Open();
    engine::GameObject& ringer = runtime->graph.CreateObject("Ringer");
    Bell& ringersBell = ringer.AddComponent<Bell>();
    auto& ringing = AddOwner<engine::graphs::StateMachineOwner>(ringer, "graphs/Ring");
    auto& checked = AddOwner<engine::graphs::BehaviourTreeOwner>(ringer, "graphs/HasBell");
    engine::GameObject& mute = runtime->graph.CreateObject("Mute");
    auto& failing = AddOwner<engine::graphs::StateMachineOwner>(mute, "graphs/Ring");
    auto& failingCheck = AddOwner<engine::graphs::BehaviourTreeOwner>(mute, "graphs/HasBell");
    // AddOwner leaves startOnEnable off, so nothing runs before this loop. It also switches the
    // object off and on, so the second owner of an object is added before the first one's graph is
    // running.
    for (engine::graphs::GraphOwner* owner : std::initializer_list<engine::graphs::GraphOwner*>{
             &ringing, &checked, &failing, &failingCheck}) {
        owner->StartGraph();
    }

    RunFrames(3);
    // One run gives one ring: the machine then rests in its final state, and the remaining frames
    // do not execute the action again.
    EXPECT_EQ(ringersBell.rings, 1);
    EXPECT_EQ(ringing.currentState(), "Succeeded");
    EXPECT_EQ(checked.status(), engine::graphs::RunStatus::Success);
    EXPECT_EQ(failing.currentState(), "Failed");
    EXPECT_EQ(failingCheck.status(), engine::graphs::RunStatus::Failure);
    // One error from each of the two owners on Mute, the machine and the tree; the owners on
    // Ringer log nothing. Asserted because errors[0] is read next.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("runs on a Gannet::test::(anonymous namespace)::Bell, and "
                                     "'Mute' has none"));
}

TEST_F(GNGraphTaskTest, AnErrorInInitFailsTheTaskAndIsLogged) {
    Write("graphs/Broken", ActionMachine(R"([ { "task": "BrokenActionTask" } ])"));
    Open();
    engine::GameObject& object = runtime->graph.CreateObject("Visitor");
    auto& owner = AddOwner<engine::graphs::StateMachineOwner>(object, "graphs/Broken");
    owner.StartGraph();

    RunFrames(3);
    EXPECT_EQ(owner.currentState(), "Failed");
    ASSERT_EQ(errors.size(), 1u);
    // The exception does not leave RunFrames: the machine takes its failure transition, and the
    // single line names the step and carries the exception's own text.
    EXPECT_THAT(errors[0], HasSubstr("OnInit"));
    EXPECT_THAT(errors[0], HasSubstr("no bell to ring"));
}

// Before waits 0.1 s, which is 6 frames of 1/60 s, so a ring after the first frame comes well
// ahead of the condition's first check. The 12 frames that follow are enough to reach Listening.
TEST_F(GNGraphTaskTest, AConditionListeningFromInitHearsOnlyFromItsFirstUse) {
    // The condition is first checked once the machine has waited in "Before".
    Write("graphs/Listen", R"({ "kind": "stateMachine", "start": "Before",
        "states": [
          { "name": "Before", "actions": [ { "task": "Wait", "params": { "seconds": 0.1 } } ],
            "transitions": [ { "to": "Listening", "on": "finish" } ] },
          { "name": "Listening",
            "transitions": [ { "to": "Heard", "conditions": [ { "task": "HeardConditionTask" } ] } ] },
          { "name": "Heard", "final": true } ] })");
    Open();
    engine::GameObject& object = runtime->graph.CreateObject("Listener");
    auto& owner = AddOwner<engine::graphs::StateMachineOwner>(object, "graphs/Listen");
    owner.StartGraph();
    RunFrame();
    bell.rung.Raise();  // the graph runs, but the condition has not been used yet
    RunFrames(12);
    ASSERT_EQ(owner.currentState(), "Listening");
    // Gives the condition further checks in which a remembered early ring would have moved the
    // machine to Heard.
    RunFrames(3);
    EXPECT_EQ(owner.currentState(), "Listening") << "the early ring was not heard";

    bell.rung.Raise();
    RunFrames(2);
    EXPECT_EQ(owner.currentState(), "Heard");
}

}  // namespace
}  // namespace Gannet::test
