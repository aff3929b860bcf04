/*
 * Drives the console's Unlock and Pay commands against the game scene and reads the outcome back
 * from the state report. One test carries a purchase over to a second run on the same save; the
 * other follows a part payment and a full one, then checks the refusals, whose limits depend on
 * those payments. Commands act on the running game, so a report taken before and one taken after
 * show the change.
 */
#include "Client/Root/GameRun.h"
#include "Engine/Scene/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Client {
namespace {

using DeveloperCommandsEconomyTest = GameRunTest;

/// The beach's pay zone for `tag` in the state report, or null.
nlohmann::json ZoneFor(const nlohmann::json& state, const std::string& tag) {
    for (const nlohmann::json& zone : state["payZones"]) {
        if (zone["tag"] == tag) {
            return zone;
        }
    }
    // A null pointer turns into a JSON null, which callers can test with is_null().
    return nullptr;
}

// Unlock completes the bar as a payment would: the bar stands, its zone hides, and the next run
// starts with it bought.
TEST_F(DeveloperCommandsEconomyTest, UnlockBuysTheBarForGoodAndTheReportShowsItsZoneHidden) {
    {
        // The inner scope ends the first run, and with it its store, before the second run opens
        // the same save file.
        GameRun first(save);
        engine::Console& console = first.runtime.console;
        EXPECT_EQ(first.runtime.state.Take()["standing"], nlohmann::json::array());
        const nlohmann::json before = ZoneFor(first.runtime.state.Take(), "Buildings/Bar");
        // Stop here when the zone is missing, since reading a field by name from a null JSON value
        // throws.
        ASSERT_FALSE(before.is_null()) << first.runtime.state.Take()["payZones"].dump();
        EXPECT_EQ(before["active"], true);
        EXPECT_EQ(before["locked"], false);
        EXPECT_EQ(before["due"], 30);
        EXPECT_EQ(console.Execute("Unlock Buildings/Bar").text, "Buildings/Bar is bought");
        // Buying twice is no error: the second call only says so, and one bar stands afterwards.
        EXPECT_EQ(console.Execute("Unlock Buildings/Bar").text, "Buildings/Bar is bought already");
        const nlohmann::json state = first.runtime.state.Take();
        // Compared as a whole array, so a second building standing would fail too.
        EXPECT_EQ(state["standing"],
                  nlohmann::json::parse(R"([{"name":"Bar","tag":"Buildings/Bar"}])"));
        const nlohmann::json after = ZoneFor(state, "Buildings/Bar");
        EXPECT_EQ(after["active"], false);
        EXPECT_EQ(after["due"], 0);
    }
    GameRun second(save);
    // A further frame on top of the one GameRun has run, before the loaded purchase is read.
    second.runtime.loop.RunFrame(1.0 / 60.0);
    EXPECT_EQ(second.runtime.state.Take()["buildings"]["Buildings/Bar"]["unlocked"], true);
    const nlohmann::json state = second.runtime.state.Take();
    EXPECT_EQ(state["standing"].size(), 1u);
    EXPECT_EQ(ZoneFor(state, "Buildings/Bar")["active"], false);
}

TEST_F(DeveloperCommandsEconomyTest, PayPaysIntoAPurchaseAndBadArgumentsAreExplained) {
    GameRun run(save);
    engine::Console& console = run.runtime.console;
    EXPECT_EQ(console.Execute("Pay Buildings/Boat 120").text,
              "Buildings/Boat: paid 120 Items/Cash, 980 still due");
    // The quotes keep a name with a space together as one argument. 400 is the full price here, so
    // nothing is due and the worker is unlocked.
    EXPECT_EQ(console.Execute("Pay \"Workers/Bar Cashier\" 400").text,
              "Workers/Bar Cashier: paid 400 Items/Cash, 0 still due");
    EXPECT_EQ(run.runtime.state.Take()["workers"]["Workers/Bar Cashier"]["unlocked"], true);
    EXPECT_EQ(run.runtime.state.Take()["wallet"]["Items/Cash"]["count"], 0) << "no cash taken";

    // The limits come from the payments above: the boat has 980 left, so 981 is one too many, and
    // the cashier has nothing left, so even 1 is refused.
    ExpectRefused(
        console,
        {{"Unlock", "expected 1 argument"},
         {"Unlock Buildings/Nowhere", "no tag is named 'Buildings/Nowhere'"},
         {"Unlock Items/Cash", "'Items/Cash' is neither a building nor a worker"},
         {"Pay Items/Cash 5", "'Items/Cash' is neither a building nor a worker"},
         {"Pay Buildings/Boat lots", "COUNT must be a whole number, got 'lots'"},
         {"Pay Buildings/Boat 0",
          "COUNT must be between 1 and 980, what is still due in Items/Cash"},
         {"Pay Buildings/Boat 981", "COUNT must be between 1 and 980"},
         {"Pay \"Workers/Bar Cashier\" 1", "'Workers/Bar Cashier' has nothing left to pay"}});
}

}  // namespace
}  // namespace Client
