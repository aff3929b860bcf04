// The ten UI graph tasks, run in graphs over a registered screen.

#include "Engine/Graphs/StateMachineOwner.h"
#include "Engine/Scene/GameObject.h"
#include "UITestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gannet::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes small graph files, runs each in a state machine owner and reads the result from the
// machine's state together with the service's screen state or events. Action graphs are expected
// to end in "Succeeded", while condition graphs sit in "Waiting" until their task holds. The files
// must be written before the runtime opens over them, and the screen must be registered before any
// graph runs, because the service ignores unknown screens. No view is attached, so the tests and
// graphs make every state change.
const GNButton kBuy("buy-id", "PopUps/Buy Workers/Buy");
const GNButton kClose("close-id", "PopUps/Buy Workers/Close");
const GNToggle kSound("sound-id", "Settings/Main/Sound");

// Gives an object such as { "id": "buy-id", "name": "PopUps/Buy Workers/Buy" }. Nothing is
// escaped, so ids and names must not contain quotes or backslashes.
std::string Json(const GNType& type) {
    return R"({ "id": ")" + type.Id() + R"(", "name": ")" + type.Name() + R"(" })";
}

// A machine that waits in "Waiting" until `condition` holds, then ends in "Held".
std::string WaitFor(const std::string& condition, const std::string& param,
                    const std::string& value) {
    // The condition and parameter names are placed inside quotes, but the value goes in as it is
    // and must already be valid JSON, such as the result of Json. "Held" has no transitions, so
    // the machine stays there even if the condition stops holding.
    return R"({ "kind": "stateMachine", "start": "Waiting", "states": [
        { "name": "Waiting", "transitions": [ { "to": "Held", "conditions": [
            { "task": ")" +
           condition + R"(", "params": { ")" + param + R"(": )" + value +
           R"( } } ] } ] },
        { "name": "Held", "final": true } ] })";
}

class UIGraphTasksTest : public UITestWorld {
protected:
    UIGraphTasksTest() {
        const std::string screen = Json(workers);
        Write("graphs/Show", ActionMachine(R"([ { "task": "ShowScreenActionTask", "params": {
            "_screen": )" + screen + " } } ]"));
        Write("graphs/Close", ActionMachine(R"([ { "task": "CloseScreenActionTask", "params": {
            "_screen": )" + screen + " } } ]"));
        // Both clicks share one graph, so a test can also check that they are raised in the order
        // listed.
        Write("graphs/Press", ActionMachine(R"([ { "task": "ButtonClickActionTask", "params": {
            "Button": )" + Json(kBuy) + R"( } }, { "task": "ToggleClickActionTask", "params": {
            "Toggle": )" + Json(kSound) + R"(, "Value": true } } ])"));
        // Each file is named after its condition, which lets a test pass the task name straight to
        // Started.
        for (const char* condition : {"ShowScreenConditionTask", "CloseScreenConditionTask",
                                      "ScreenShownConditionTask", "ScreenClosedConditionTask"}) {
            Write(std::string("graphs/") + condition, WaitFor(condition, "_screen", screen));
        }
        Write("graphs/Clicked",
              WaitFor("ButtonClickedScreenConditionTask", "Button", Json(kClose)));
        Write("graphs/Toggled",
              WaitFor("ToggleClickedScreenConditionTask", "Toggle", Json(kSound)));
        OpenWithService();
        service->Register(workers, runtime->graph.CreateObject("Workers"));
    }

    // The key names both the new object and the graph file. The two frames give an action graph
    // time to finish, and a condition graph time to settle in "Waiting" before the test changes
    // anything.
    engine::graphs::StateMachineOwner& Started(const std::string& key) {
        auto& owner = AddOwner<engine::graphs::StateMachineOwner>(runtime->graph.CreateObject(key),
                                                                  "graphs/" + key);
        owner.StartGraph();
        RunFrames(2);
        return owner;
    }
};

TEST_F(UIGraphTasksTest, ShowAndCloseActionsMoveTheScreenAndSucceed) {
    EXPECT_EQ(Started("Show").currentState(), "Succeeded");
    EXPECT_EQ(service->GetScreenState(workers), GNScreenState::Showing);
    EXPECT_EQ(Started("Close").currentState(), "Succeeded");
    // The state stops at Closing because no view is there to report that the screen has closed.
    EXPECT_EQ(service->GetScreenState(workers), GNScreenState::Closing);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(UIGraphTasksTest, ClickActionsRaiseTheServicesEventsAsPressesWould) {
    std::vector<std::string> heard;
    service->OnButtonClick().Add([&](const GNButton& b) { heard.push_back(b.Name()); });
    service->OnToggleClick().Add(
        [&](const GNToggle& t, bool on) { heard.push_back(t.Name() + (on ? " on" : " off")); });
    EXPECT_EQ(Started("Press").currentState(), "Succeeded");
    EXPECT_THAT(heard, ElementsAre(kBuy.Name(), kSound.Name() + " on"));
}

TEST_F(UIGraphTasksTest, StateConditionsHoldWhileTheScreenIsInTheirState) {
    const struct {
        const char* condition;
        // Pointers to members of the service interface let one loop make four different calls, and
        // also compare them to pick out the show case.
        void (IGNUIService::*move)(const GNScreen&);
    } cases[] = {
        {"ShowScreenConditionTask", &IGNUIService::ShowScreen},
        {"CloseScreenConditionTask", &IGNUIService::CloseScreen},
        {"ScreenShownConditionTask", &IGNUIService::ScreenShownCallback},
        {"ScreenClosedConditionTask", &IGNUIService::ScreenClosedCallback},
    };
    // Registered and never shown: closed.
    EXPECT_EQ(Started("ScreenClosedConditionTask").currentState(), "Held");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        // Away from the state first, so the condition is seen false before it holds.
        service->ShowScreen(workers);
        // Showing is the wrong state for three of the cases, but it is the very state the show
        // condition waits for, so that case moves on to Closing. For the close case the path is
        // Showing, "Waiting", CloseScreen, "Held". Setting the state at the top of each pass also
        // removes what the previous case left behind.
        if (c.move == &IGNUIService::ShowScreen) {
            service->CloseScreen(workers);
        }
        auto& owner = Started(c.condition);
        EXPECT_EQ(owner.currentState(), "Waiting");
        (service->*c.move)(workers);
        RunFrame();
        EXPECT_EQ(owner.currentState(), "Held");
    }
}

TEST_F(UIGraphTasksTest, ClickConditionsHoldOnceForTheirOwnWidgetOnly) {
    // Both machines are already waiting when the clicks arrive, so neither click comes before its
    // condition is being checked.
    auto& clicked = Started("Clicked");
    auto& toggled = Started("Toggled");
    // This button belongs to the same screen path as the awaited one and differs in id and last
    // name part. A condition that accepted any click would reach "Held" here.
    service->ButtonClickCallback(kBuy);
    RunFrames(2);
    EXPECT_EQ(clicked.currentState(), "Waiting") << "another button";

    service->ButtonClickCallback(kClose);
    // The graph names only the toggle and no value, so switching it off counts as a click too.
    service->ToggleClickCallback(kSound, false);
    RunFrame();
    EXPECT_EQ(clicked.currentState(), "Held");
    EXPECT_EQ(toggled.currentState(), "Held");
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace Gannet::test
