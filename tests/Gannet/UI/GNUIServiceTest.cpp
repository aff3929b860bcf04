// The screen service: states and events of registered screens, the button records, button data
// and loading.

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Gannet/Graphs/GNGraphValues.h"
#include "Gannet/UI/GNUIService.h"
#include "UITestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gannet::test {
namespace {

// Drives a screen service by hand, with no views attached: the tests make the register, show,
// close and callback calls themselves and compare states, lookups and raised events. PriceData
// gives the button data lookups a derived type to ask for. Listeners added by the fixture append
// one line per event to a shared vector, so order and repeats can be checked, but only for calls
// made after Record.
class PriceData : public GNButtonData {
    GN_TYPE(PriceData, GNButtonData)
public:
    int price = 0;
};

// OpenWithService also binds a service in the container. These tests act on the separate member ui
// instead, which starts each test with nothing registered.
class GNUIServiceTest : public UITestWorld {
protected:
    GNUIServiceTest() { OpenWithService(); }

    GNUIService ui;
    std::vector<std::string> raised;

    void Record() {
        // Builds one listener per event. The label is kept as a pointer, which is fine for the
        // string literals passed below because they live as long as the program.
        const auto note = [this](const char* what) {
            return [this, what](const GNScreen& screen) {
                raised.push_back(std::string(what) + " " + screen.Name());
            };
        };
        ui.OnShowScreen().Add(note("show"));
        ui.OnCloseScreen().Add(note("close"));
        ui.OnScreenShown().Add(note("shown"));
        ui.OnScreenClosed().Add(note("closed"));
    }
};

TEST_F(GNUIServiceTest, RegisteredScreensMoveThroughTheirStatesAndRaiseEachEvent) {
    engine::GameObject& root = runtime->graph.CreateObject("Upgrade");
    Record();
    ui.Register(upgrade, root);
    EXPECT_EQ(ui.GetScreenState(upgrade), GNScreenState::Closed);

    ui.ShowScreen(upgrade);
    // No guard on the state: a second show is raised again.
    ui.ShowScreen(upgrade);
    EXPECT_EQ(ui.GetScreenState(upgrade), GNScreenState::Showing);
    // The test stands in for the view here. Nothing on the root reports back, so Showing and
    // Closing last until the matching callback is called.
    ui.ScreenShownCallback(upgrade);
    EXPECT_EQ(ui.GetScreenState(upgrade), GNScreenState::Shown);
    ui.CloseScreen(upgrade);
    EXPECT_EQ(ui.GetScreenState(upgrade), GNScreenState::Closing);
    ui.ScreenClosedCallback(upgrade);
    EXPECT_EQ(ui.GetScreenState(upgrade), GNScreenState::Closed);
    const std::string name = upgrade.Name();
    EXPECT_EQ(raised, (std::vector<std::string>{"show " + name, "show " + name, "shown " + name,
                                                "close " + name, "closed " + name}));
}

TEST_F(GNUIServiceTest, UnregisteredAndNoneScreensAreIgnored) {
    Record();
    // One screen with an id that was never registered, and the none value. Both read as Closed,
    // just like a registered screen at rest, so the state alone does not tell whether a screen is
    // known.
    for (const GNScreen& screen : {workers, GNNone<GNScreen>()}) {
        ui.ShowScreen(screen);
        ui.CloseScreen(screen);
        ui.ScreenShownCallback(screen);
        EXPECT_EQ(ui.GetScreenState(screen), GNScreenState::Closed);
        EXPECT_EQ(ui.GetScreenRootGO(screen), nullptr);
        EXPECT_FALSE(ui.IsLoaded(screen));
    }
    EXPECT_TRUE(raised.empty());
}

TEST_F(GNUIServiceTest, ALaterRootReplacesTheEarlierAndEitherViewsEndForgetsTheScreen) {
    engine::GameObject& first = runtime->graph.CreateObject("First");
    engine::GameObject& second = runtime->graph.CreateObject("Second");
    // Asking about the none screen asks whether any screen has registered yet: false here, true
    // after the first Register.
    EXPECT_FALSE(ui.IsLoaded(GNNone<GNScreen>()));
    ui.Register(upgrade, first);
    ui.ShowScreen(upgrade);
    // Registering the same screen again swaps the root and also resets the state, here from
    // Showing to Closed.
    ui.Register(upgrade, second);
    EXPECT_TRUE(ui.IsLoaded(GNNone<GNScreen>()));
    EXPECT_TRUE(ui.IsLoaded(upgrade));
    EXPECT_EQ(ui.GetScreenRootGO(upgrade), &second);
    EXPECT_EQ(ui.GetScreenState(upgrade), GNScreenState::Closed);

    // Unregister takes only the screen, not a root, so it drops whichever root is current, here
    // the second.
    ui.Unregister(upgrade);
    EXPECT_EQ(ui.GetScreenRootGO(upgrade), nullptr);
    EXPECT_FALSE(ui.IsLoaded(upgrade));
    // Loaded stays: a screen has registered once.
    EXPECT_TRUE(ui.IsLoaded(GNNone<GNScreen>()));
}

TEST_F(GNUIServiceTest, ButtonWidgetsAreKeptInRegistrationOrderUntilTheLastGoes) {
    const GNButton buy("buy-id", "PopUps/Buy Workers/Buy");
    auto& first = runtime->graph.CreateObject("A").AddComponent<engine::ui::RectTransform>();
    auto& second = runtime->graph.CreateObject("B").AddComponent<engine::ui::RectTransform>();
    ui.Register(buy, first);
    ui.Register(buy, second);
    EXPECT_EQ(ui.GetButton(buy, 0), &first);
    EXPECT_EQ(ui.GetButton(buy, 1), &second);
    EXPECT_EQ(ui.GetButton(buy, 2), nullptr);

    // Removing a widget closes the gap, so the second one moves from index 1 to index 0.
    ui.Unregister(buy, first);
    EXPECT_EQ(ui.GetButton(buy, 0), &second);
    // With one widget left, unregistering any widget forgets the button.
    ui.Unregister(buy, first);
    EXPECT_EQ(ui.GetButton(buy, 0), nullptr);
}

TEST_F(GNUIServiceTest, ButtonDataComesFromTheDatabaseAndAnUnknownButtonGetsAFreshOne) {
    // Containers take the name first and the id second, while GNButton takes the id first.
    GNButtonContainer known("Buy", "buy-id");
    known.buttonData = std::make_shared<PriceData>();
    GNButtonContainer plain("Close", "close-id");
    GNUIDatabase database({GNScreenGroupContainer(
        "PopUps", "group-id",
        {GNScreenContainer("Buy Workers", "workers-id", {known, plain}, {})})});
    ui.Init(&database);

    // Three outcomes follow: the very object stored in the database (shared pointers compare by
    // address), null for a known button without data, and a new default object for an id the
    // database lacks.
    EXPECT_EQ(ui.GetButtonData<PriceData>(GNButton("buy-id", "Buy")), known.buttonData);
    EXPECT_EQ(ui.GetButtonData<PriceData>(GNButton("close-id", "Close")), nullptr);
    const auto fresh = ui.GetButtonData<PriceData>(GNButton("other-id", "Other"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->price, 0);
}

}  // namespace
}  // namespace Gannet::test
