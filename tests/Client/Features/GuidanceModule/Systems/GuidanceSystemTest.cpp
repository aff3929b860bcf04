// Guidance on the game's own scene: what the ground arrow points at, when it gives way, and the
// steps that the level's systems complete.

#include "Client/ECS/Components/Delay.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/GuidanceModule/GuidanceService.h"
#include "Client/Root/GameRun.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Text.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/IGNWorldsService.h"
#include "Gannet/Generated/GNScreens.h"
#include "Gannet/UI/IGNUIService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Client {
namespace {

// Each test gets a whole game on the fixture's save, already stepped past loading, with the
// guidance service resolved from its container.
class GuidanceSystemTest : public GameRunTest {
protected:
    GuidanceSystemTest() : game(save), runtime(game.runtime) {
        // The HUD's scene loads over the first frames.
        Frames(10);
        container = Gannet::GNContextRoot::Container();
        guidance = container->Resolve<GuidanceService>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // With a fixed step of 1/60 s a frame count is a time: Frames(60) is one second,
            // Frames(90) one and a half.
            runtime.loop.RunFrame(1.0 / 60.0);
        }
    }
    // A failed ASSERT leaves only this helper; the test that called it goes on, with the failure
    // recorded.
    void Run(const std::string& line) { ASSERT_TRUE(runtime.console.Execute(line).ok) << line; }
    // Each call takes a new snapshot, so it has to follow the frames whose effect it should show.
    nlohmann::json Report() const { return runtime.state.Take()["guidance"]; }
    engine::ecs::World& World() {
        return container->Resolve<Gannet::IGNWorldsService>()->Default();
    }
    /// The object at `path` under the root object named `root`.
    engine::GameObject& Part(const char* root, const char* path) {
        engine::GameObject* object = runtime.graph.Find(root);
        EXPECT_NE(object, nullptr) << root;
        engine::Transform* part = object->transform().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part->gameObject();
    }

    // Must stay declared before runtime: members are initialised in declaration order, and runtime
    // refers into game.
    GameRun game;
    engine::Runtime& runtime;
    Gannet::IGNContainer* container = nullptr;
    GuidanceService* guidance = nullptr;
};

TEST_F(GuidanceSystemTest, AFreshSavePointsAtTheFirstPayZoneUnderTheFirstStep) {
    const nlohmann::json report = Report();
    EXPECT_EQ(report["step"]["id"], "firstCash");
    EXPECT_EQ(report["goal"]["kind"], "purchase");
    EXPECT_EQ(report["goal"]["target"], "Bar Pay Zone");
    EXPECT_EQ(report["goal"]["position"][2], -6.5);
    EXPECT_EQ(report["arrowShown"], true);

    // At the player's feet (0, -2), on the way to the zone at (0, -6.5).
    const glm::vec3 at = Part("Guidance", "Arrow").transform().position();
    EXPECT_NEAR(at.x, 0.0f, 0.05f);
    // The player stands at z -2 and the zone lies towards negative z, so the arrow has to be more
    // than half a unit ahead on the way there.
    EXPECT_LT(at.z, -2.5f);
    // The ring on the zone pulses.
    engine::GameObject& marker = Part("Guidance", "Marker");
    EXPECT_TRUE(marker.activeSelf());
    EXPECT_TRUE(runtime.tweens.IsTweening(marker.transform()));
    // Checked while the tween runs, so the pulse must not shift the ring along z.
    EXPECT_NEAR(marker.transform().position().z, -6.5f, 1e-4f);
    // The step's line is on the HUD.
    engine::GameObject& text = Part("HUD", "Safe Area/Guidance Step/Panel/Text");
    // activeInHierarchy also needs every parent to be active, so this proves that the whole panel
    // is showing, not just the text's own flag.
    EXPECT_TRUE(text.activeInHierarchy());
    EXPECT_EQ(text.GetComponent<engine::ui::Text>()->text,
              GuidanceService::TextOf(GuidanceStep::FirstCash));
}

TEST_F(GuidanceSystemTest, TheArrowGivesWayToAPopUpAndToTheSwitch) {
    auto* ui = container->Resolve<Gannet::IGNUIService>();
    ui->ShowScreen(Gannet::Generated::GNScreens::PopUps__Upgrade_Player());
    Frames(2);
    EXPECT_EQ(Report()["arrowShown"], false);
    // Opening the pop-up is itself a step done.
    EXPECT_TRUE(guidance->IsDone(GuidanceStep::UpgradePopUp));
    ui->CloseScreen(Gannet::Generated::GNScreens::PopUps__Upgrade_Player());
    // The arrow has a second to come back after the pop-up is closed.
    Frames(60);
    EXPECT_EQ(Report()["arrowShown"], true);

    Run("SetGuidance off");
    Frames(2);
    const nlohmann::json report = Report();
    EXPECT_EQ(report["arrowShown"], false);
    // Switching guidance off hides the step as well as the arrow, both in the report and on the
    // HUD.
    EXPECT_TRUE(report["step"].is_null());
    EXPECT_FALSE(Part("HUD", "Safe Area/Guidance Step/Panel").activeSelf());
}

TEST_F(GuidanceSystemTest, TheArrowGivesWayToTheScreenEdgeArrowWhileAFullStackIsOffScreen) {
    Run("SpawnInto Items/Cash 20 0 15.6 -10 \"Recycler Output\"");
    Frames(90);
    // There is still a goal, so the hidden arrow cannot be put down to having nothing to point at.
    ASSERT_EQ(Report()["goal"]["kind"], "purchase");
    EXPECT_EQ(Report()["arrowShown"], false);
    EXPECT_FALSE(Part("Guidance", "Marker").activeSelf());
}

TEST_F(GuidanceSystemTest, NothingIsShownOnceEverythingIsBought) {
    // Taken once before the loop, so the list being walked does not change while the unlocks
    // change the game.
    const nlohmann::json state = runtime.state.Take();
    for (const char* section : {"buildings", "workers"}) {
        for (const auto& [tag, purchase] : state[section].items()) {
            // The quotes keep a tag with a space in it together as one argument.
            Run("Unlock \"" + tag + "\"");
        }
    }
    Frames(3);
    const nlohmann::json report = Report();
    // With no purchase left, the goal is null only if no dirty beach or full cash stack takes its
    // place.
    EXPECT_TRUE(report["goal"].is_null()) << report;
    EXPECT_EQ(report["arrowShown"], false);
}

TEST_F(GuidanceSystemTest, APaymentOntoACounterAndABeachCleanedCompleteTheirSteps) {
    Run("SpawnInto Items/Cash 1 0.1 0 0 Cash");
    Frames(1);
    EXPECT_TRUE(guidance->IsDone(GuidanceStep::FirstService));

    engine::ecs::World& world = World();
    engine::ecs::Filter& beaches = world.Filter<Beach>().End();
    // The loop below keeps the last entity it sees, so exactly one beach is required; with none,
    // beach would stay -1.
    ASSERT_EQ(beaches.GetEntitiesCount(), 1);
    int beach = -1;
    for (const int entity : beaches) {
        beach = entity;
    }
    world.GetPool<Dirty>().Add(beach);
    Frames(1);
    // A dirty beach goes before a purchase the cash does not cover, so the goal moves away from
    // the pay zone.
    EXPECT_EQ(Report()["goal"]["kind"], "beach");
    EXPECT_FALSE(guidance->IsDone(GuidanceStep::FirstCleaning));
    // As the rake leaves it: clean, and resting.
    world.GetPool<Dirty>().Del(beach);
    // Both changes are made before the next frame, so the systems see the beach clean and resting
    // at once, never clean without its delay.
    world.GetPool<Delay>().Add(beach).time = 5.0f;
    Frames(1);
    EXPECT_TRUE(guidance->IsDone(GuidanceStep::FirstCleaning));
}

}  // namespace
}  // namespace Client
