/*
 * Drives an overlay through direct calls, without running frames. Execute passes a line to the
 * runtime's console and appends the echoed line and its answer to a bounded list. CollectLines
 * rebuilds the debug lines by asking the registered sources. The two halves share nothing here but
 * the overlay and its runtime.
 */
#include "Engine/App/DebugOverlay.h"
#include "Engine/App/Runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DebugOverlayTest : public ::testing::Test {
protected:
    DebugOverlayTest() {
        runtime.console.Register("Echo", "WORD", [](std::span<const std::string> args) {
            if (args.empty()) {
                throw ConsoleError("say a word");
            }
            return args[0];
        });
    }

    // The overlay is built from the runtime, so the runtime is declared first; it is also
    // destroyed last.
    Runtime runtime{RuntimeSettings{BEACH_ASSETS_DIR, 1}};
    DebugOverlay overlay{runtime};
};

TEST_F(DebugOverlayTest, TheConsoleRunsCommandsAndKeepsTheirAnswers) {
    overlay.Execute("Echo sand");
    overlay.Execute("Echo");
    // An empty line adds neither an echo nor an error, although the console itself answers it with
    // a failure.
    overlay.Execute("");
    EXPECT_THAT(overlay.consoleLines(), ElementsAre("> Echo sand", "sand", "> Echo",
                                                    "error: Echo: say a word (usage: Echo WORD)"));
    overlay.ClearConsole();
    EXPECT_THAT(overlay.consoleLines(), IsEmpty());
}

TEST_F(DebugOverlayTest, TheConsoleKeepsOnlyItsLastLines) {
    // Each command adds two lines, its echo and its answer, so the loop makes twice the limit and
    // the older half has to go.
    for (std::size_t i = 0; i < DebugOverlay::kMaxConsoleLines; ++i) {
        overlay.Execute("Echo " + std::to_string(i));
    }
    ASSERT_EQ(overlay.consoleLines().size(), DebugOverlay::kMaxConsoleLines);
    EXPECT_EQ(overlay.consoleLines().back(), std::to_string(DebugOverlay::kMaxConsoleLines - 1));
}

TEST_F(DebugOverlayTest, EachFrameGathersTheLinesOfEverySourceAfresh) {
    int frames = 0;
    overlay.AddLineSource("rays", [&frames](std::vector<DebugLine>& lines) {
        ++frames;
        lines.push_back({{0, 0, 0}, {1, 0, 0}, {1, 1, 1, 1}});
    });
    overlay.AddLineSource("mesh", [](std::vector<DebugLine>& lines) {
        lines.push_back({{0, 0, 0}, {0, 0, 1}, {0, 1, 0, 1}});
        lines.push_back({{0, 0, 1}, {1, 0, 1}, {0, 1, 0, 1}});
    });
    // No scene: the navigation mesh and the agents' paths have no lines.
    overlay.CollectLines();
    overlay.CollectLines();
    EXPECT_EQ(frames, 2);
    // One line from "rays" and two from "mesh" make 3; if the second pass had kept the lines of
    // the first, there would be 6.
    EXPECT_EQ(overlay.lines().size(), 3u);
}

}  // namespace
}  // namespace engine
