/*
 * Checks that rays drawn through the game's debug class reach the overlay as lines for their
 * number of frames, and that clearing through that class empties the overlay's console.
 */
#include "Client/Root/GameOverlay.h"
#include "Engine/App/Runtime.h"
#include "Gannet/Core/GNDebug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Client {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

TEST(GameOverlayTest, ShowsTheDebugRaysForTheirFramesAndGNDebugClearEmptiesTheConsole) {
    Gannet::GNDebug::SetDebug(true);
    // Rays are kept in static state, so any left by an earlier test would spoil the counts below.
    Gannet::GNDebug::ClearRays();
    engine::Runtime runtime{engine::RuntimeSettings{BEACH_ASSETS_DIR, 1}};
    GameOverlay game(runtime);
    Gannet::GNDebug::DrawRay({0, 1, 0}, {0, 0, 2}, Gannet::GNDebug::kWhite, 2);

    game.overlay.CollectLines();
    ASSERT_THAT(game.overlay.lines(), SizeIs(1));
    // The ray is given as start and direction, the line as two ends: (0, 1, 0) + (0, 0, 2) = (0,
    // 1, 2).
    EXPECT_EQ(game.overlay.lines()[0].to, glm::vec3(0, 1, 2));
    game.overlay.CollectLines();
    EXPECT_THAT(game.overlay.lines(), SizeIs(1));
    game.overlay.CollectLines();
    EXPECT_THAT(game.overlay.lines(), IsEmpty()) << "drawn for two frames";

    // An unknown command still leaves lines in the console, which gives Clear something to remove.
    game.overlay.Execute("Nope");
    ASSERT_FALSE(game.overlay.consoleLines().empty());
    Gannet::GNDebug::Clear();
    EXPECT_THAT(game.overlay.consoleLines(), IsEmpty());
}

}  // namespace
}  // namespace Client
