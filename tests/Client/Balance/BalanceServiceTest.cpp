/*
 * Checks the balance report that a game run gathers and the SVG drawn from such a report. The run
 * tests advance simulated time and enter console lines through After, then read the "balance" part
 * of the state. After lets the seconds pass before it enters the line, so a purchase is timed at
 * the sum of all seconds up to and including its own call. The plot test writes its report by hand
 * and needs no game.
 */
#include "Client/Balance/BalancePlot.h"
#include "Client/Balance/BalanceService.h"
#include "Client/Root/GameRun.h"
#include "Client/Services/PlayerParametersService.h"
#include "Gannet/Core/GNContextRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace Client {
namespace {

class BalanceServiceTest : public GameRunTest {
protected:
    // Runs the game for `seconds` of simulated time in quarter-second frames (the report reads
    // only the clock, and long frames keep the test short), then the console line.
    static void After(GameRun& run, double seconds, const std::string& line) {
        // Adding 0.5 rounds to the nearest frame count: 10 s gives 40 frames, and 0 s gives none,
        // so the line then runs at the current time.
        for (int frame = 0; frame < static_cast<int>(seconds * 4.0 + 0.5); ++frame) {
            run.runtime.loop.RunFrame(0.25);
        }
        if (!line.empty()) {
            const engine::ConsoleResult result = run.runtime.console.Execute(line);
            // A failed ASSERT returns from this helper only; the calling test carries on.
            ASSERT_TRUE(result.ok) << line << ": " << result.text;
        }
    }
    static nlohmann::json Report(GameRun& run) { return run.runtime.state.Take()["balance"]; }
};

TEST_F(BalanceServiceTest, PurchasesCashAndTheLongestQuietStretchAreTimed) {
    GameRun run(save);
    // The clock reads 10 s at the first gain, 60 at the payment, 80 at the bar, 85 at the second
    // gain, 145 at the upgrade and 175 at the end. The third minute is therefore a partial one,
    // but still gets its own entry.
    After(run, 10.0, "AddItem Items/Cash 40");
    After(run, 50.0, "AddItem Items/Cash -30");  // spent: no gain
    After(run, 20.0, "Unlock Buildings/Bar");
    After(run, 0.0, "Unlock Buildings/Bar");  // bought already: not a second purchase
    After(run, 5.0, "AddItem Items/Cash 7");
    After(run, 60.0, "SetParameterLevel PlayerParameters/StackCapacity 1");
    After(run, 30.0, "");

    const nlohmann::json report = Report(run);
    ASSERT_EQ(report["purchases"].size(), 2u) << report.dump();
    EXPECT_EQ(report["purchases"][0]["tag"], "Buildings/Bar");
    EXPECT_EQ(report["purchases"][0]["kind"], "building");
    EXPECT_NEAR(report["purchases"][0]["time"].get<double>(), 80.0, 0.1);
    EXPECT_EQ(report["purchases"][1]["kind"], "upgrade");
    EXPECT_EQ(report["purchases"][1]["level"], 1);
    EXPECT_NEAR(report["purchases"][1]["time"].get<double>(), 145.0, 0.1);
    // Minute 1 gained 40, minute 2 gained 7 (a payment gains nothing), minute 3 nothing.
    EXPECT_EQ(report["cashPerMinute"], nlohmann::json({40, 7, 0}));
    EXPECT_EQ(report["earned"], 47);
    // From the start to the bar (80 s) is longer than to the upgrade (65 s) or since (30 s).
    EXPECT_NEAR(report["longestStretchWithoutPurchase"].get<double>(), 80.0, 0.1);
    EXPECT_TRUE(report["everythingBoughtAt"].is_null());
    // Entries are pairs of time and amount. The last amount is 40 - 30 + 7 = 17, so unlocking
    // through the console costs no cash.
    EXPECT_EQ(report["cash"].back()[1], 17);
    const nlohmann::json& left = report["left"];
    // The list mixes plain tags with objects that give a parameter's remaining levels. Counting
    // compares whole entries, so both forms can be looked up.
    EXPECT_EQ(std::count(left.begin(), left.end(), "Buildings/Bar"), 0) << left.dump();
    EXPECT_EQ(std::count(left.begin(), left.end(), "Buildings/Sunbeds"), 1) << left.dump();
    const nlohmann::json capacity = {{"tag", "PlayerParameters/StackCapacity"}, {"levels", 3}};
    EXPECT_EQ(std::count(left.begin(), left.end(), capacity), 1) << left.dump();
}

TEST_F(BalanceServiceTest, BuyingTheLastThingMarksTheTimeAndEndsTheQuietStretch) {
    GameRun run(save);
    auto& container = *Gannet::GNContextRoot::Container();
    const auto& parameters = *container.Resolve<PlayerParametersService>();
    std::vector<std::string> lines;
    nlohmann::json state = run.runtime.state.Take();
    // Tags are quoted because a name can contain a space, as "Workers/Loungers Cleaner" does.
    for (const auto& [tag, purchase] : state["buildings"].items()) {
        lines.push_back("Unlock \"" + tag + "\"");
    }
    for (const auto& [tag, purchase] : state["workers"].items()) {
        lines.push_back("Unlock \"" + tag + "\"");
    }
    // Levels count from 0, so a parameter with five levels ends at 4. Going straight to the last
    // level takes one line per parameter.
    for (const PlayerParameterData& parameter : parameters.Parameters()) {
        lines.push_back("SetParameterLevel " + std::string(parameter.ParameterTag().Name()) + " " +
                        std::to_string(parameter.UpgradesData().size() - 1));
    }
    // One second passes before each line, so the last purchase falls at as many seconds as there
    // are lines.
    for (const std::string& line : lines) {
        After(run, 1.0, line);
    }
    // These 30 s follow the last purchase. If they counted, the longest stretch would be 30 s
    // instead of about 1 s.
    After(run, 30.0, "");
    const nlohmann::json report = Report(run);
    EXPECT_EQ(report["remaining"], 0);
    EXPECT_TRUE(report["left"].empty());
    EXPECT_NEAR(report["everythingBoughtAt"].get<double>(), lines.size() * 1.0, 0.1);
    EXPECT_LT(report["longestStretchWithoutPurchase"].get<double>(), 1.1);
}

TEST(BalancePlot, DrawsTheCashCurveAndANamedLinePerPurchase) {
    // In nlohmann::json, nested braces become an object when each element is a pair that starts
    // with a string, and an array otherwise. So each purchase is an object, while the cash points
    // are arrays of two numbers.
    const nlohmann::json report = {
        {"duration", 120.0},
        {"purchases",
         {{{"time", 30.0}, {"tag", "Buildings/Bar & Grill"}, {"kind", "building"}},
          {{"time", 90.0},
           {"tag", "PlayerParameters/PickupRadius"},
           {"kind", "upgrade"},
           {"level", 2}}}},
        {"cash", {{0.0, 0}, {30.0, 100}, {120.0, 40}}},
        {"longestStretchWithoutPurchase", 60.0},
        {"remaining", 3}};
    const std::string svg = BalancePlotSvg(report);
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
    // A bare ampersand would make the SVG invalid XML, so names must be escaped.
    EXPECT_NE(svg.find("Bar &amp; Grill"), std::string::npos);
    EXPECT_NE(svg.find("PickupRadius 2"), std::string::npos);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    EXPECT_NE(svg.find("2 purchases, longest stretch without one 60 s, 3 left"), std::string::npos);
    // An empty report must throw rather than give an empty drawing.
    EXPECT_THROW(BalancePlotSvg(nlohmann::json::object()), nlohmann::json::exception);
}

}  // namespace
}  // namespace Client
