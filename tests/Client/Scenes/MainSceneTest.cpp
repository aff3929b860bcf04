// The game scene as the player meets it: scenes/Main loaded headless with its HUD (loaded by
// the scene's app loader), steered through the runtime's input queue as the drivers feed it.

#include "Client/RegisterGameComponents.h"
#include "Engine/App/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/Graphs/RegisterGannetGraphTypes.h"
#include "Support/LogCapture.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Client {
namespace {

constexpr double kFrameTime = 1.0 / 60.0;
// Inside the joystick's area, the lower part of the 1280 x 720 screen.
constexpr glm::vec2 kTouch{384.0f, 180.0f};

// One run of the game scene, its HUD loaded and the player standing on the sand.
class GameScene {
public:
    GameScene() {
        RegisterGame(runtime);
        runtime.graph.SetActiveScene(runtime.scenes.LoadScene("scenes/Main"));
        for (int frame = 0; frame < 120 && !runtime.graph.Find("Joystick"); ++frame) {
            Frame();
        }
        joystickLoaded = runtime.graph.Find("Joystick") != nullptr;
        player = runtime.graph.Find("Player");
        camera = runtime.graph.Find("Main Camera");
        Frames(30);
    }

    void Frame() { runtime.loop.RunFrame(kFrameTime); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    void Pointer(engine::PointerPhase phase, glm::vec2 position) {
        runtime.input.Push(engine::PointerEvent{phase, 0, position});
    }
    void Key(engine::Key key, bool down) { runtime.input.Push(engine::KeyEvent{key, down}); }

    glm::vec3 PlayerPosition() const { return player->transform().position(); }

    test_support::LogCapture log;
    engine::Runtime runtime{engine::RuntimeSettings{BEACH_ASSETS_DIR, 1}};
    bool joystickLoaded = false;
    engine::GameObject* player = nullptr;
    engine::GameObject* camera = nullptr;
};

TEST(MainScene, LoadsWithItsHudAndStandsThePlayerOnTheSand) {
    GameScene game;
    ASSERT_TRUE(game.joystickLoaded) << "the app loader brings in the HUD";
    ASSERT_NE(game.player, nullptr);
    ASSERT_NE(game.camera, nullptr);
    EXPECT_NEAR(game.PlayerPosition().y, 0.05f, 0.1f) << "the sand's collider holds the player up";
    EXPECT_TRUE(game.log.errors.empty()) << game.log.errors.front();
}

// Visitors and workers walk the sand round the level's buildings and props.
TEST(MainScene, TheSandIsWalkableRoundItsBuildingsAndProps) {
    GameScene game;
    engine::NavMesh& mesh = game.runtime.navigation;
    ASSERT_TRUE(mesh.built());
    glm::vec3 point;
    EXPECT_TRUE(mesh.SamplePosition({0, 0, 4}, 0.1f, point));
    EXPECT_NEAR(point.y, 0.0f, 0.05f);
    const struct {
        const char* name;
        glm::vec3 at;
    } carved[] = {
        {"recycler", {13, 0, -10}}, {"trash bin", {6, 0, -2}}, {"palm tree", {-11, 0, 5}}};
    for (const auto& obstacle : carved) {
        EXPECT_FALSE(mesh.SamplePosition(obstacle.at, 0.3f, point)) << obstacle.name;
    }
    // From the cash pile's side of the start round the bin to the shore.
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(mesh.CalculatePath({-2, 0, -2}, {8, 0, 8}, corners));
    EXPECT_LT(glm::distance(corners.back(), glm::vec3(8, 0, 8)), 0.05f);
}

// Pushing the stick to the right of the screen, by finger or key, walks the player along the
// camera's right and turns it that way; the camera follows; letting go stops the player.
TEST(MainScene, SteeringRightWalksThePlayerToTheRightOfTheScreen) {
    struct Way {
        const char* name;
        std::function<void(GameScene&)> press;
        std::function<void(GameScene&)> release;
    };
    const Way ways[] = {
        {"joystick drag",
         [](GameScene& game) {
             game.Pointer(engine::PointerPhase::Down, kTouch);
             game.Frame();
             // A radius of the base is 100 pixels on this screen: 120 pixels push it fully.
             for (int step = 1; step <= 6; ++step) {
                 game.Pointer(engine::PointerPhase::Drag, kTouch + glm::vec2(20.0f * step, 0));
                 game.Frame();
             }
         },
         [](GameScene& game) {
             game.Pointer(engine::PointerPhase::Up, kTouch + glm::vec2(120.0f, 0));
         }},
        {"key D", [](GameScene& game) { game.Key(engine::Key::D, true); },
         [](GameScene& game) { game.Key(engine::Key::D, false); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        GameScene game;
        ASSERT_TRUE(game.joystickLoaded);
        const engine::Transform& view = game.camera->transform();
        const glm::vec3 right = view.right();
        const glm::vec3 ahead = glm::normalize(glm::vec3(view.forward().x, 0, view.forward().z));
        const glm::vec3 start = game.PlayerPosition();
        const glm::vec3 cameraStart = view.position();

        way.press(game);
        game.Frames(60);
        const glm::vec3 walked = game.PlayerPosition() - start;
        EXPECT_GT(glm::dot(walked, right), 4.0f) << "a second at full stick and 5 m/s";
        EXPECT_NEAR(glm::dot(walked, ahead), 0.0f, 0.05f);
        EXPECT_GT(glm::dot(game.player->transform().forward(), right), 0.95f);
        EXPECT_GT(glm::dot(view.position() - cameraStart, right), 2.0f);

        way.release(game);
        game.Frames(2);
        const glm::vec3 released = game.PlayerPosition();
        game.Frames(30);
        EXPECT_NEAR(glm::distance(game.PlayerPosition(), released), 0.0f, 1e-3f);
        EXPECT_TRUE(game.log.errors.empty()) << game.log.errors.front();
    }
}

TEST(MainScene, TheShoreKeepsThePlayerOutOfTheSea) {
    GameScene game;
    ASSERT_TRUE(game.joystickLoaded);
    game.Key(engine::Key::W, true);
    game.Frames(300);  // five seconds up the screen, far enough to reach the water's edge
    const glm::vec3 position = game.PlayerPosition();
    EXPECT_GT(position.z, 7.0f) << "the player walked up to the shore";
    EXPECT_LT(position.z, 9.5f) << "and no further: the sea starts at z = 10";
    EXPECT_NEAR(position.y, 0.05f, 0.1f);
}

// The carrying on the beach: the player walks into the cash pile beside the start and stands
// there until the wallet holds the whole pile; walks up to the trash on the sand, which lands
// in the goods stack; then walks right into the trash bin, which takes it and consumes it.
TEST(MainScene, ThePlayerTakesTheCashPileAndCarriesTrashToTheBin) {
    GameScene game;
    ASSERT_TRUE(game.joystickLoaded);
    const auto stack = [&](const std::string& owner) {
        const nlohmann::json state = game.runtime.state.Take();
        for (const nlohmann::json& entry : state["stacks"]) {
            if (entry["owner"] == owner) {
                return entry;
            }
        }
        ADD_FAILURE() << "no stack of " << owner;
        return nlohmann::json();
    };
    const auto held = [&](const std::string& owner) {
        std::size_t count = 0;
        const nlohmann::json entry = stack(owner);
        for (const nlohmann::json& column : entry["columns"]) {
            count += column.size();
        }
        return count;
    };
    const auto cash = [&] {
        return game.runtime.state.Take()["wallet"]["Items/Cash"]["count"].get<int>();
    };
    const auto walk = [&](engine::Key key, int frames) {
        game.Key(key, true);
        game.Frames(frames);
        game.Key(key, false);
        game.Frames(2);
    };
    const auto label = [&] { return game.runtime.state.Take()["moneyLabels"]; };
    ASSERT_EQ(held("Cash Pile"), 12u);
    const int before = cash();
    EXPECT_EQ(label(),
              nlohmann::json::parse(R"([{"owner": "Player", "shown": false, "text": ""}])"));

    walk(engine::Key::A, 48);  // 0.8 s left, to the pile
    bool labelShowedABundle = false;
    for (int frame = 0; frame < 90; ++frame) {
        game.Frame();
        const nlohmann::json now = label();
        labelShowedABundle = labelShowedABundle || (now[0]["shown"] && now[0]["text"] == "5");
    }
    EXPECT_TRUE(labelShowedABundle) << "each bundle's 5 floats over the player";
    EXPECT_EQ(held("Cash Pile"), 0u);
    EXPECT_EQ(cash(), before + 12 * 5) << "twelve bundles of 5";

    walk(engine::Key::W, 24);  // up to the trash lying on the sand
    game.Frames(30);
    EXPECT_EQ(stack("Goods Stack")["columns"][0], nlohmann::json::array({"Items/Trash"}));
    EXPECT_EQ(game.runtime.graph.Find("Beach Trash 1")->transform().parent(),
              &game.runtime.graph.Find("Goods Stack")->transform());

    walk(engine::Key::S, 24);
    walk(engine::Key::D, 150);  // right along the sand until the bin stops the player
    game.Frames(60);
    EXPECT_EQ(held("Goods Stack"), 0u);
    EXPECT_EQ(stack("Trash Bin")["inFlight"], 0);
    EXPECT_EQ(held("Trash Bin"), 0u) << "the bin consumes what it takes";
    EXPECT_EQ(game.runtime.graph.Find("Beach Trash 1"), nullptr) << "placed trash is gone for good";
    EXPECT_TRUE(game.log.errors.empty()) << game.log.errors.front();
}

// The bin's lid is closed until the player is admitted into the bin's zone, open while the
// player stands there, and closed again once the player has walked away.
TEST(MainScene, TheBinsLidOpensWhileThePlayerStandsByIt) {
    GameScene game;
    ASSERT_TRUE(game.joystickLoaded);
    const auto expectLid = [&](bool open) {
        EXPECT_EQ(game.runtime.graph.Find("Open Lid") != nullptr, open);
        EXPECT_EQ(game.runtime.graph.Find("Closed Lid") != nullptr, !open);
    };
    expectLid(false);
    game.Key(engine::Key::D, true);
    game.Frames(90);  // right from the start until the bin stops the player
    game.Key(engine::Key::D, false);
    game.Frames(30);
    expectLid(true);
    game.Key(engine::Key::A, true);
    game.Frames(30);
    game.Key(engine::Key::A, false);
    game.Frames(2);
    expectLid(false);
    EXPECT_TRUE(game.log.errors.empty()) << game.log.errors.front();
}

// Visitors on the beach of a new player who attends the lounger counter: two minutes of them
// arriving at the entrances, queuing, being handed a lounger, setting it up on the open row,
// lying there, paying and leaving; bursts of SpawnVisitor on top of the spawn timer. The pool
// gets its visitors back and their number stays bounded.
TEST(MainScene, VisitorsArriveAreServedPayAndLeave) {
    GameScene game;
    ASSERT_TRUE(game.joystickLoaded);
    const auto walk = [&](engine::Key key, int frames) {
        game.Key(key, true);
        game.Frames(frames);
        game.Key(key, false);
    };
    walk(engine::Key::A, 30);  // left, down past the bar's plot, left to the serving spot
    walk(engine::Key::S, 95);
    walk(engine::Key::A, 132);
    const auto cashOn = [&](const std::string& owner) {
        std::size_t bundles = 0;
        const nlohmann::json state = game.runtime.state.Take();
        for (const nlohmann::json& stack : state["stacks"]) {
            if (stack["owner"] == owner) {
                for (const nlohmann::json& column : stack["columns"]) {
                    bundles += column.size();
                }
            }
        }
        return bundles;
    };
    int mostVisitors = 0;
    for (int second = 0; second < 120; ++second) {
        if (second % 60 == 30) {
            EXPECT_TRUE(game.runtime.console.Execute("SpawnVisitor 4").ok);
        }
        game.Frames(60);
        mostVisitors =
            std::max(mostVisitors, game.runtime.state.Take()["visitors"]["count"].get<int>());
    }
    const nlohmann::json state = game.runtime.state.Take();
    EXPECT_GT(cashOn("Cash"), 0u) << "the counter took payment for its loungers";
    EXPECT_GT(cashOn("Row Cash"), 0u) << "visitors paid for lying on the open row";
    EXPECT_GT(state["pools"]["Characters/Buyer"].get<int>(), 0)
        << "visitors left, back to the pool";
    EXPECT_GT(mostVisitors, 0);
    EXPECT_LE(mostVisitors, 24)
        << "maxBuyerCount by the spawn timer, bursts of 4 and those leaving";
    EXPECT_TRUE(game.log.errors.empty()) << game.log.errors.front();
}

}  // namespace
}  // namespace Client
