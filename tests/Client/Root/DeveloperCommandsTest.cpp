/*
 * Runs console commands on the game scene and checks each one's answer, its effect in the state
 * report and, for the wallet, the text left in the save. Covered are items, parameter levels,
 * spawning at a point or into a stack, and the counters' starting stock. Commands that work over
 * time need frames between the order and the check. Each group of refusals pairs a bad line with
 * part of its reason, so a line refused for the wrong cause fails as well.
 */
#include "Client/Root/GameRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace Client {
namespace {

using DeveloperCommandsTest = GameRunTest;

TEST_F(DeveloperCommandsTest, AddedCashIsSavedAndReportedByTheNextRun) {
    {
        // Closed by the inner scope before the second run opens the same file, so the 25 can only
        // reach that run through the save.
        GameRun first(save);
        const engine::ConsoleResult result = first.runtime.console.Execute("AddItem Items/Cash 25");
        ASSERT_TRUE(result.ok) << result.text;
        EXPECT_EQ(result.text, "Items/Cash is now 25");
    }
    GameRun second(save);
    // The saved text holds the count, an underscore and a flag: 25 is stored as "25_True".
    EXPECT_EQ(second.runtime.store().GetString("Item_Items/Cash"), "25_True");
    const nlohmann::json state = second.runtime.state.Take();
    EXPECT_EQ(state["wallet"]["Items/Cash"]["count"], 25);
    EXPECT_TRUE(state.contains("buildings"));
    EXPECT_TRUE(state.contains("workers"));
    EXPECT_TRUE(state.contains("parameters"));
    EXPECT_TRUE(state.contains("player"));
}

TEST_F(DeveloperCommandsTest, ParameterLevelsAreSetAndBadArgumentsAreExplained) {
    GameRun run(save);
    engine::Console& console = run.runtime.console;
    // The answer gives both the level and the value it stands for, so the command and the
    // parameter's data are checked together.
    const engine::ConsoleResult set =
        console.Execute("SetParameterLevel PlayerParameters/CleaningSpeed 1");
    ASSERT_TRUE(set.ok);
    EXPECT_EQ(set.text, "PlayerParameters/CleaningSpeed is at level 1, value 2.5");
    EXPECT_EQ(run.runtime.state.Take()["parameters"]["PlayerParameters/CleaningSpeed"]["level"], 1);

    // The last two lines carry real control characters. The answer must show them as a backslash
    // and a letter, so the reason stays on one line: a newline typed between "Cash" and "X" comes
    // back as \n.
    ExpectRefused(console,
                  {{"AddItem Items/Cash", "expected 2 arguments, got 1"},
                   {"AddItem Items/Nothing 3", "no tag is named 'Items/Nothing'"},
                   {"AddItem Items/Cash many", "COUNT must be a whole number, got 'many'"},
                   {"AddItem PlayerParameters/CleaningSpeed 1", "is not an item of the wallet"},
                   {"SetParameterLevel Items/Cash 1", "is not a player parameter"},
                   {"SetParameterLevel PlayerParameters/CleaningSpeed 999", "SetParameterLevel: "},
                   {"AddItem Items/Cash\nX 3", "no tag is named 'Items/Cash\\nX'"},
                   {"AddItem Items/Cash 3\r", "COUNT must be a whole number, got '3\\r'"}});
}

// The count is held to the 32-bit range. At 2147483647, adding 1 changes nothing; adding
// -2147483648 gives -1, which is in range; adding it again would give -2147483649, so the count
// stops at -2147483648. The save must agree at both ends.
TEST_F(DeveloperCommandsTest, TheWalletStopsAtItsEndsInsteadOfWrapping) {
    GameRun run(save);
    engine::Console& console = run.runtime.console;
    ASSERT_TRUE(console.Execute("AddItem Items/Cash 2147483647").ok);
    EXPECT_EQ(console.Execute("AddItem Items/Cash 1").text, "Items/Cash is now 2147483647");
    EXPECT_EQ(run.runtime.store().GetString("Item_Items/Cash"), "2147483647_True");
    EXPECT_EQ(console.Execute("AddItem Items/Cash -2147483648").text, "Items/Cash is now -1");
    EXPECT_EQ(console.Execute("AddItem Items/Cash -2147483648").text,
              "Items/Cash is now -2147483648");
    EXPECT_EQ(run.runtime.store().GetString("Item_Items/Cash"), "-2147483648_True");
}

// Spawned trash lies free around the point, on the sand, and the state counts it; a full report
// lists the scene's stacks with their owners and the pools' idle instances.
TEST_F(DeveloperCommandsTest, SpawnLaysPooledObjectsAroundAPointAndTheStateCountsThem) {
    GameRun run(save);
    engine::Console& console = run.runtime.console;
    // Read before spawning, since the number of idle instances in the pool is compared with what
    // is left afterwards.
    const int idle = run.runtime.state.Take()["pools"]["Trash/Trash 3"].get<int>();
    // The arguments are template, count, X and Z; the answer fills in 0 for the height.
    const engine::ConsoleResult result = console.Execute(R"(Spawn "Trash/Trash 3" 3 -8 -12)");
    ASSERT_TRUE(result.ok) << result.text;
    EXPECT_EQ(result.text, "spawned 3 Trash/Trash 3 around (-8, 0, -12)");
    run.runtime.loop.RunFrame(1.0 / 60.0);
    const nlohmann::json state = run.runtime.state.Take();
    EXPECT_EQ(state["items"]["Trash/Trash 3"], 3);
    // Three instances come out of the pool. If fewer were idle the pool ends at 0 and not below: 2
    // idle would leave 0, 10 would leave 7.
    EXPECT_EQ(state["pools"]["Trash/Trash 3"], std::max(idle - 3, 0));
    // The stacks come in no assumed order, so one match on owner, capacity and column count is
    // enough.
    bool pile = false;
    for (const nlohmann::json& stack : state["stacks"]) {
        pile = pile || (stack["owner"] == "Cash Pile" && stack["capacity"] == 40 &&
                        stack["columns"].size() == 4);
    }
    EXPECT_TRUE(pile) << state["stacks"].dump();

    // Covers both sides of each limit: 0 and 201 fall just outside 1 to 200. "nan" has to be
    // refused as well, since a plain number parser may accept it and no range comparison holds for
    // it.
    ExpectRefused(console,
                  {{"Spawn Items/Cash 1 0", "expected 4 arguments, got 3"},
                   {"Spawn Items/Nothing 1 0 0", "no pool template is named 'Items/Nothing'"},
                   {"Spawn Items/Cash 0 0 0", "COUNT must be between 1 and 200, got 0"},
                   {"Spawn Items/Cash 201 0 0", "COUNT must be between 1 and 200, got 201"},
                   {"Spawn Items/Cash 2.5 0 0", "COUNT must be a whole number, got '2.5'"},
                   {"Spawn Items/Cash 1 east 0", "X must be a number, got 'east'"},
                   {"Spawn Items/Cash 1 0 nan", "Z must be a number, got 'nan'"},
                   {"Spawn Items/Cash 1 1e9 0", "X and Z must lie within 10000 of the origin"}});
}

// The order shows in the state while it runs; its bundles fly onto the cash pile one by one.
TEST_F(DeveloperCommandsTest, SpawnIntoOrdersObjectsIntoTheNamedStackAndTheStateFollowsIt) {
    GameRun run(save);
    engine::Console& console = run.runtime.console;
    // Adds up the sizes of the pile's columns in a fresh report; 0 when no stack belongs to the
    // pile. Each call takes its own report, so it can be used before and after the order.
    const auto pileItems = [&run] {
        const nlohmann::json state = run.runtime.state.Take();
        for (const nlohmann::json& stack : state["stacks"]) {
            if (stack["owner"] == "Cash Pile") {
                std::size_t items = 0;
                for (const nlohmann::json& column : stack["columns"]) {
                    items += column.size();
                }
                return items;
            }
        }
        return std::size_t{0};
    };
    run.runtime.loop.RunFrame(1.0 / 60.0);  // the pile takes the bundles it starts with
    // Taken once the starting bundles are in, or they would be counted as part of the order.
    const std::size_t before = pileItems();
    // The arguments are template, count, delay between items, X, Z and the name of the target,
    // quoted because of its space.
    const engine::ConsoleResult result =
        console.Execute(R"(SpawnInto Items/Cash 3 0.1 -6 -4 "Cash Pile")");
    ASSERT_TRUE(result.ok) << result.text;
    EXPECT_EQ(result.text,
              "spawning 3 Items/Cash into Cash Pile, one every 0.1 s from (-6, 0, -4)");
    run.runtime.loop.RunFrame(1.0 / 60.0);
    // One frame later the first of the three has left, so the order has 2 to go.
    EXPECT_EQ(run.runtime.state.Take()["spawners"],
              nlohmann::json::parse(R"([{"template": "Items/Cash", "count": 2,
                                         "target": "Cash Pile"}])"));
    // Ninety frames are 1.5 s. The two remaining bundles leave within about 0.2 s at 0.1 s apart,
    // and the rest is time for them to land.
    for (int frame = 0; frame < 90; ++frame) {
        run.runtime.loop.RunFrame(1.0 / 60.0);
    }
    EXPECT_TRUE(run.runtime.state.Take()["spawners"].empty());
    EXPECT_EQ(pileItems(), before + 3);

    // The targets fail in different ways: "Nobody" is no active object, while "Sun" exists but has
    // no stack for cash. A buyer has a pool template, yet is refused because it cannot be picked
    // up.
    ExpectRefused(
        console,
        {{"SpawnInto Items/Cash 1 0 0 0", "expected 6 arguments, got 5"},
         {"SpawnInto Items/Nothing 1 0 0 0 Player", "no pool template is named 'Items/Nothing'"},
         {"SpawnInto Items/Cash 0 0 0 0 Player", "COUNT must be between 1 and 200, got 0"},
         {"SpawnInto Items/Cash 1 soon 0 0 Player", "DELAY must be a number, got 'soon'"},
         {"SpawnInto Items/Cash 1 -1 0 0 Player",
          "DELAY must be between 0 and 60 seconds, got '-1'"},
         {"SpawnInto Items/Cash 1 0 0 1e9 Player", "X and Z must lie within 10000"},
         {"SpawnInto Items/Cash 1 0 0 0 Nobody", "no active object is named 'Nobody'"},
         {"SpawnInto Items/Cash 1 0 0 0 Sun", "'Sun' has no stack for 'Items/Cash'"},
         {"SpawnInto Characters/Buyer 1 0 0 0 Player",
          "'Characters/Buyer' is not a pickable item"}});
    // A refused line must leave no half-made order behind.
    EXPECT_TRUE(run.runtime.state.Take()["spawners"].empty()) << "nothing ordered";
}

// The beach's counters, the bar's (which stands once bought, and serves from no stock) and the
// lounger counter with its stock, nobody serving; the first visitors may already be walking to
// the lounger counter.
TEST_F(DeveloperCommandsTest, TheStateReportsTheCountersWithTheirStartingStock) {
    GameRun run(save);
    // A second and a half of play, so the counters are read in a running level and not just after
    // loading.
    for (int frame = 0; frame < 90; ++frame) {
        run.runtime.loop.RunFrame(1.0 / 60.0);
    }
    const nlohmann::json counters = run.runtime.state.Take()["counters"];
    // The checks below go by index, so a different number of counters has to stop the test first.
    ASSERT_EQ(counters.size(), 2u) << counters.dump();
    EXPECT_EQ(counters[0]["name"], "Bar Counter");
    // Null means the counter keeps no stock, which differs from a stock of 0.
    EXPECT_TRUE(counters[0]["stock"].is_null()) << "the bar runs out of nothing";
    const nlohmann::json& counter = counters[1];
    EXPECT_EQ(counter["name"], "Lounger Counter");
    ASSERT_EQ(counter["servingSpot"].size(), 3u);
    // Compared with a tolerance because the position is computed in floats; index 0 is X and index
    // 2 is Z.
    EXPECT_NEAR(counter["servingSpot"][0].get<float>(), -13.5f, 1e-4f);
    EXPECT_NEAR(counter["servingSpot"][2].get<float>(), -9.9f, 1e-4f);
    // An upper bound only, since how many visitors have arrived by now is not fixed.
    EXPECT_LE(counter["queue"]["visitors"].get<int>(), 4) << "the queue takes 4";
    EXPECT_EQ(counters[0]["queue"]["visitors"], 0) << "nobody goes to a bar not bought";
    EXPECT_EQ(counter["stock"], 5) << "ZoneSettings.maxCountInLoungersZone";
    EXPECT_EQ(counter["cash"], 0);
    EXPECT_EQ(counter["attended"], false);
}

}  // namespace
}  // namespace Client
