#include "Client/Root/GameRun.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Client {
namespace {

using DeveloperCommandsBeachTest = GameRunTest;

void RunSeconds(GameRun& run, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
        run.runtime.loop.RunFrame(1.0 / 60.0);
    }
}

// WalkOnBeach's stand-ins make the beach dirty as they cross it, then walk into the sea and leave
// the level; the dirty beach they leave behind goes on without an error.
TEST_F(DeveloperCommandsBeachTest, WalkersDirtyTheBeachThenLeaveTheLevelInTheSea) {
    GameRun run(save);
    ExpectRefused(run.runtime.console, {{"WalkOnBeach 0", "between 1 and 50"},
                                        {"WalkOnBeach 51", "between 1 and 50"},
                                        {"WalkOnBeach", "expected 1 arguments"}});
    const test_support::LogCapture log;
    ASSERT_TRUE(run.runtime.console.Execute("WalkOnBeach 20").ok);
    RunSeconds(run, 5.0);
    EXPECT_EQ(run.runtime.state.Take()["beach"]["state"], "dirty");
    EXPECT_NE(run.runtime.graph.Find("Beach Walker"), nullptr) << "still crossing";

    RunSeconds(run, 5.0);
    EXPECT_EQ(run.runtime.graph.Find("Beach Walker"), nullptr) << "every row is past the sand";
    EXPECT_EQ(run.runtime.state.Take()["beach"]["state"], "dirty");
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Client
