// The upgrade and hiring pop-ups and the HUD's cash counter, on the game's own scene: what the
// rows show, what their buttons buy, and one walk into the upgrade zone.

#include "Client/Root/GameRun.h"
#include "Engine/Input/InputScript.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/Generated/GNButtons.h"
#include "Gannet/Generated/GNScreens.h"
#include "Gannet/UI/ButtonView.h"
#include "Gannet/UI/IGNUIService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Client {
namespace {

using Gannet::Generated::GNButtons;
using Gannet::Generated::GNScreens;

// Runs the whole game from a save and reads results from two sides: the texts and active flags of
// the pop-up's objects, and the saved state's figures. Console commands set up money, levels and
// buildings, so that a test needs no play to reach its starting point.
class PopUpsTest : public GameRunTest {
protected:
    PopUpsTest() : game(save), runtime(game.runtime) {
        // The virtual screen of a headless run, which clicks by button land on.
        runtime.screen.Resize(1280, 720);
        // The interface service is resolved only after these frames, once the game's scenes have
        // had time to come up and provide the container.
        Frames(5);
        ui = Gannet::GNContextRoot::Container()->Resolve<Gannet::IGNUIService>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.loop.RunFrame(1.0 / 60.0);
        }
    }
    // A failed assertion here leaves only this helper; the calling test goes on with the failure
    // recorded.
    void Run(const std::string& line) { ASSERT_TRUE(runtime.console.Execute(line).ok) << line; }
    /// A part of a pop-up, by its path under the pop-up's panel.
    engine::GameObject& Part(const char* popUp, const std::string& path) {
        // A fatal assertion needs a function returning void, so a missing object is reported with
        // EXPECT. Callers must name a pop-up that is in the graph and a path that exists under its
        // panel.
        engine::GameObject* root = runtime.graph.Find(popUp);
        EXPECT_NE(root, nullptr) << popUp;
        // "Bar Cashier Row/Locked" is looked up as "Window/Panel/Bar Cashier Row/Locked", starting
        // from the pop-up's root.
        engine::Transform* part = root->transform().Find("Window/Panel/" + path);
        EXPECT_NE(part, nullptr) << path;
        return part->gameObject();
    }
    std::string TextOf(const char* popUp, const std::string& path) {
        return Part(popUp, path).GetComponent<engine::ui::Text>()->text;
    }
    // Each call takes a fresh snapshot of the state, so the count is the wallet's own and does not
    // depend on what the HUD displays.
    int Cash() const { return runtime.state.Take()["wallet"]["Items/Cash"]["count"]; }
    int StackCapacityLevel() const {
        return runtime.state.Take()["parameters"]["PlayerParameters/StackCapacity"]["level"];
    }
    /// Presses the `index`-th widget of `button` as a pointer would.
    void Press(const Gannet::GNButton& button, int index) {
        engine::ui::RectTransform* widget = ui->GetButton(button, index);
        ASSERT_NE(widget, nullptr);
        // The handler is called directly, without a hit test, so a widget that is hidden can be
        // pressed too.
        widget->gameObject().GetComponent<Gannet::ButtonView>()->OnButtonClick();
    }

    // Declared before the reference below because members are initialised in this order, and the
    // reference is bound to this object's runtime.
    GameRun game;
    engine::Runtime& runtime;
    Gannet::IGNUIService* ui = nullptr;
};

// The price is tried from both sides: 499 is one short of 500 and changes nothing, and one more
// coin makes the same press succeed and empties the wallet.
TEST_F(PopUpsTest, AnUpgradeTakesExactlyItsPriceAndDoesNothingWithLess) {
    ui->ShowScreen(GNScreens::PopUps__Upgrade_Player());
    // Half a second at 60 frames a second, to let the pop-up finish opening before its rows are
    // read.
    Frames(30);
    EXPECT_EQ(TextOf("Upgrade Player", "StackCapacity Row/Upgrade/Price"), "500");
    EXPECT_EQ(TextOf("Upgrade Player", "StackCapacity Row/Values/Current"), "5");
    EXPECT_EQ(TextOf("Upgrade Player", "StackCapacity Row/Values/Next"), "8");

    Run("AddItem Items/Cash 499");
    // Index 1 picks the stack capacity row's button among the widgets sharing this button's
    // identifier.
    Press(GNButtons::PopUps__Upgrade_Player__Upgrade(), 1);
    EXPECT_EQ(StackCapacityLevel(), 0);
    EXPECT_EQ(Cash(), 499);

    Run("AddItem Items/Cash 1");
    Press(GNButtons::PopUps__Upgrade_Player__Upgrade(), 1);
    EXPECT_EQ(StackCapacityLevel(), 1);
    EXPECT_EQ(Cash(), 0);
    // The row follows its parameter's upgrade.
    EXPECT_EQ(TextOf("Upgrade Player", "StackCapacity Row/Values/Current"), "8");
    // The price moves on with the level: 500 bought level 1, and the next one costs 750.
    EXPECT_EQ(TextOf("Upgrade Player", "StackCapacity Row/Upgrade/Price"), "750");
}

TEST_F(PopUpsTest, TheLastLevelShowsOnlyTheCompletedMark) {
    Run("SetParameterLevel PlayerParameters/StackCapacity 4");
    // Money in hand makes the later check meaningful: an unchanged 1000 cannot be put down to an
    // empty wallet.
    Run("AddItem Items/Cash 1000");
    ui->ShowScreen(GNScreens::PopUps__Upgrade_Player());
    Frames(30);
    EXPECT_FALSE(Part("Upgrade Player", "StackCapacity Row/Values").activeSelf());
    EXPECT_FALSE(Part("Upgrade Player", "StackCapacity Row/Upgrade").activeSelf());
    EXPECT_TRUE(Part("Upgrade Player", "StackCapacity Row/Completed").activeSelf());
    EXPECT_EQ(TextOf("Upgrade Player", "StackCapacity Row/Name"), "Stack Capacity");

    // Were the hidden button pressed, nothing would be bought.
    Press(GNButtons::PopUps__Upgrade_Player__Upgrade(), 1);
    EXPECT_EQ(StackCapacityLevel(), 4);
    EXPECT_EQ(Cash(), 1000);
}

TEST_F(PopUpsTest, AWorkerBehindAnUnboughtBuildingShowsItsConditionThenItsOffer) {
    const Gannet::GNScreen& workers = GNScreens::PopUps__Buy_Workers();
    ui->ShowScreen(workers);
    Frames(30);
    EXPECT_TRUE(Part("Buy Workers", "Bar Cashier Row/Locked").activeSelf());
    EXPECT_FALSE(Part("Buy Workers", "Bar Cashier Row/Unlocked").activeSelf());
    EXPECT_EQ(TextOf("Buy Workers", "Bar Cashier Row/Locked/Condition"), "Buy the STAFF HUT first");

    // The row changes at the next show once the staff hut stands.
    Run("Unlock \"Buildings/Buy Workers\"");
    // The 50 paid here count towards the hire, so the full price of 400 leaves 350 to ask for in
    // the pop-up.
    Run("Pay \"Workers/Bar Cashier\" 50");
    // The pop-up must be closed and shown again, with frames between, because an open row would
    // still hold its old condition.
    ui->CloseScreen(workers);
    Frames(30);
    ui->ShowScreen(workers);
    Frames(30);
    EXPECT_TRUE(Part("Buy Workers", "Bar Cashier Row/Unlocked").activeSelf());
    EXPECT_EQ(TextOf("Buy Workers", "Bar Cashier Row/Unlocked/Name"), "Bar Cashier");
    EXPECT_EQ(TextOf("Buy Workers", "Bar Cashier Row/Unlocked/State"), "Locked");
    // Partly paid at its zone: only the rest is asked, and taken.
    EXPECT_EQ(TextOf("Buy Workers", "Bar Cashier Row/Unlocked/Hire/Price"), "350");
    Run("AddItem Items/Cash 370");
    Press(GNButtons::PopUps__Buy_Workers__Buy(), 0);
    // 370 in the wallet less the remaining 350 leaves 20; taking the full 400 would not have been
    // possible.
    EXPECT_EQ(Cash(), 20);
    EXPECT_TRUE(runtime.state.Take()["workers"]["Workers/Bar Cashier"]["unlocked"]);
    EXPECT_EQ(TextOf("Buy Workers", "Bar Cashier Row/Unlocked/State"), "Unlocked");
    EXPECT_TRUE(Part("Buy Workers", "Bar Cashier Row/Unlocked/Completed").activeSelf());
}

TEST_F(PopUpsTest, TheCashCounterFollowsTheWalletOnlyWhileTheHudIsShown) {
    engine::ui::Text* counter = runtime.graph.Find("HUD")
                                    ->transform()
                                    .Find("Safe Area/Cash Counter/Count")
                                    ->gameObject()
                                    .GetComponent<engine::ui::Text>();
    Run("AddItem Items/Cash 25");
    // No frame is run between the command and the check, so the counter has to follow the wallet's
    // change at once.
    EXPECT_EQ(counter->text, "25");

    ui->CloseScreen(GNScreens::Screens__Game());
    Run("AddItem Items/Cash 5");
    // The wallet now holds 30, but a closed HUD keeps the text it last had.
    EXPECT_EQ(counter->text, "25");
    ui->ShowScreen(GNScreens::Screens__Game());
    // Showing the screen again brings the counter up to date, catching up on the 5 added while it
    // was closed.
    EXPECT_EQ(counter->text, "30");
}

// Here the pop-up is opened by the player's walk instead of a direct call, and the purchase goes
// through a scripted click on the virtual screen.
TEST_F(PopUpsTest, WalkingIntoTheUpgradeZoneOpensThePopUpWhoseUpgradeIsBought) {
    Run("Unlock \"Buildings/Upgrade Player Zone\"");
    Run("AddItem Items/Cash 550");
    // Around the cash pile, into the gear deck's zone, then a click on the second upgrade.
    engine::InputScript script = engine::InputScript::Parse(nlohmann::json::parse(R"([
        {"time": 0.2, "event": "keyDown", "key": "W"}, {"time": 0.5, "event": "keyUp", "key": "W"},
        {"time": 0.5, "event": "keyDown", "key": "A"}, {"time": 1.95, "event": "keyUp", "key": "A"},
        {"time": 1.95, "event": "keyDown", "key": "S"}, {"time": 2.2, "event": "keyUp", "key": "S"},
        {"time": 3.2, "event": "click", "button": "PopUps/Upgrade Player/Upgrade", "index": 1}
    ])"),
                                                            "walk");
    // The script's times count from here, not from the launch, since the fixture has already run
    // some frames.
    const double start = runtime.time.unscaledTime();
    // 240 frames make 4 seconds, which leaves 0.8 seconds after the click at 3.2 for the purchase
    // to go through.
    for (int frame = 0; frame < 240; ++frame) {
        // Due events are pushed before the frame runs, so that this frame already sees them.
        script.PushDue(runtime.time.unscaledTime() - start, runtime.screen, runtime.input,
                       runtime.buttons);
        runtime.loop.RunFrame(1.0 / 60.0);
    }
    EXPECT_EQ(ui->GetScreenState(GNScreens::PopUps__Upgrade_Player()),
              Gannet::GNScreenState::Shown);
    EXPECT_EQ(StackCapacityLevel(), 1);
    // 550 less the first level's price of 500.
    EXPECT_EQ(Cash(), 50);
}

}  // namespace
}  // namespace Client
