#include "Client/Root/GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Client {
namespace {

using DeveloperCommandsVisitorsTest = GameRunTest;

// SpawnVisitor does not wait for the spawn timers: the visitors it orders appear at the next
// fixed step, at the two entrances in turn; a bad count is refused with its reason.
TEST_F(DeveloperCommandsVisitorsTest, SpawnVisitorOrdersVisitorsAtTheEntrancesAtOnce) {
    GameRun run(save);
    ExpectRefused(run.runtime.console, {{"SpawnVisitor 0", "between 1 and 1000"},
                                        {"SpawnVisitor 1001", "between 1 and 1000"},
                                        {"SpawnVisitor many", "COUNT must be a whole number"},
                                        {"SpawnVisitor 1 2", "expected 1 arguments"}});
    const int before = run.runtime.state.Take()["visitors"]["count"].get<int>();
    ASSERT_TRUE(run.runtime.console.Execute("SpawnVisitor 6").ok);
    run.runtime.loop.RunFrame(1.0 / 30.0);
    const nlohmann::json state = run.runtime.state.Take();
    EXPECT_GE(state["visitors"]["count"].get<int>(), before + 6);
    bool beachQueueReported = false;
    for (const nlohmann::json& queue : state["queues"]) {
        beachQueueReported = beachQueueReported || queue["name"] == "Beach Queue";
    }
    EXPECT_TRUE(beachQueueReported) << state["queues"].dump();
}

}  // namespace
}  // namespace Client
