// The two event tasks, run in graphs: BroadcastEventActionTask and EventReceivedConditionTask.

#include "../Graphs/GNGraphTestWorld.h"
#include "Engine/Graphs/Blackboard.h"
#include "Gannet/Events/EventReceivedConditionTask.h"
#include "Gannet/Events/GNEventsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Gannet::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const GNEvent kOpened("7f1c0000-0000-4000-8000-000000000001", "UI/Opened");
const GNEvent kClosed("7f1c0000-0000-4000-8000-000000000002", "UI/Closed");

// The text is joined without escaping, so an event's id and name must hold no quotes or
// backslashes.
std::string EventJson(const GNEvent& event) {
    return R"({ "id": ")" + event.Id() + R"(", "name": ")" + event.Name() + R"(" })";
}

class EventTasksTest : public GNGraphTestWorld {
protected:
    EventTasksTest() {
        // This graph holds its event as a literal. The one below reads it from the blackboard
        // variable "event", which lets a test change the value while the graph runs.
        Write("graphs/Broadcast", ActionMachine(R"([ { "task": "BroadcastEventActionTask",
                                    "params": { "Event": )" +
                                                EventJson(kOpened) + " } } ]"));
        Write("graphs/Received", R"({ "kind": "stateMachine",
            "variables": { "event": { "type": "GNEvent", "value": )" +
                                     EventJson(kOpened) + R"( } },
            "start": "Waiting",
            "states": [
              { "name": "Waiting", "transitions": [ { "to": "Heard",
                  "conditions": [ { "task": "EventReceivedConditionTask",
                                    "params": { "Event": { "var": "event" } } } ] } ] },
              { "name": "Heard", "final": true } ] })");
        // Tasks find the service through the container, so it is bound while the world opens,
        // before a graph starts.
        Open([](IGNContainer& container) {
            container.Bind<IGNEventsService>(std::make_unique<GNEventsService>());
        });
        events = container->Resolve<IGNEventsService>();
    }

    // The key serves both as the object's name and as the graph to load. The graph is started here
    // directly, with no view involved.
    template <class Owner = engine::graphs::StateMachineOwner>
    Owner& Started(const std::string& key) {
        auto& owner = AddOwner<Owner>(runtime->graph.CreateObject(key), key);
        owner.StartGraph();
        return owner;
    }

    // Owned by the container. A test that replaces the runtime must not use it afterwards.
    IGNEventsService* events = nullptr;
};

TEST_F(EventTasksTest, BroadcastSendsItsEventAndSucceedsAtOnce) {
    std::vector<std::string> heard;
    events->AddListener(kOpened, [&](const GNEvent& event) { heard.push_back(event.Name()); });
    auto& owner = Started("graphs/Broadcast");
    // The second frame shows that the task does not send again: the list must still hold one name.
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("UI/Opened"));
    EXPECT_EQ(owner.currentState(), "Succeeded");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(EventTasksTest, ReceivedHoldsOnceAfterItsEventFromItsFirstUse) {
    auto& owner = Started("graphs/Received");
    // The condition starts to listen at its first use, so these frames must come before the
    // broadcasts or the event would be missed.
    RunFrames(2);
    EXPECT_EQ(owner.currentState(), "Waiting") << "its own check is false";

    events->Broadcast(kClosed);
    RunFrames(2);
    EXPECT_EQ(owner.currentState(), "Waiting") << "another event";

    // The broadcast happens between frames, so the condition has to remember it until the next
    // check, which moves the machine on.
    events->Broadcast(kOpened);
    RunFrame();
    EXPECT_EQ(owner.currentState(), "Heard");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(EventTasksTest, ReceivedKeepsListeningToTheEventItStartedWith) {
    auto& owner = Started("graphs/Received");
    RunFrames(2);
    // The variable is changed after listening began. The new event is therefore ignored, and the
    // one read at the start still moves the machine to Heard.
    owner.blackboard().Set<GNEvent>("event", kClosed);
    events->Broadcast(kClosed);
    RunFrames(2);
    EXPECT_EQ(owner.currentState(), "Waiting");
    events->Broadcast(kOpened);
    RunFrame();
    EXPECT_EQ(owner.currentState(), "Heard");
}

TEST_F(EventTasksTest, WithoutAnEventsServiceTheTaskFailsWithALoggedLine) {
    // Opens a second world without the binding callback, so the container has no events service.
    // The graph files written by the constructor are used again.
    runtime.reset();
    Open();
    auto& owner = Started("graphs/Broadcast");
    RunFrames(2);
    EXPECT_EQ(owner.currentState(), "Failed");
    // One line after two frames: the failed task is not run again.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no events service is bound"), std::string::npos);
}

}  // namespace
}  // namespace Gannet::test
