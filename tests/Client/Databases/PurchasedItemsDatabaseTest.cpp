/*
 * Checks that the amounts paid for a purchase stay in step with its cost. BuildingsDatabase serves
 * as the concrete database, and Boat builds its JSON with one entry and a chosen "paid" list. When
 * that list is left out it is made from the cost; when present it must match the cost kind by
 * kind. An override given as JSON text follows the same rule.
 */
#include "Client/Databases/BuildingsDatabase.h"
#include "Client/Databases/PurchasedItemsDatabase.h"
#include "Client/Objects/RecordJson.h"
#include "Gannet/Core/GNDataError.h"
#include "Gannet/Generated/GNTags.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Client {
namespace {

using Gannet::GNTag;
using Gannet::Generated::GNTags;
using ::testing::HasSubstr;

// Cost and paid entries have the same shape, so this builds both.
nlohmann::json CostOf(const GNTag& item, int count) {
    return {{"costTag", WriteDataIdentifier(item)}, {"count", count}};
}

nlohmann::json Boat(nlohmann::json paid) {
    nlohmann::json boat = {
        {"tag", WriteDataIdentifier(GNTags::Buildings__Boat())},
        {"cost", {CostOf(GNTags::Items__Cash(), 10), CostOf(GNTags::Items__Trash(), 2)}}};
    // Null leaves the key out altogether. That differs from an empty array, which is written and
    // then refused.
    if (!paid.is_null()) {
        boat["paid"] = std::move(paid);
    }
    return {{"purchasedItemsData", {boat}}};
}

TEST(PurchasedItemsDatabase, WithoutPaidEntriesEachCostEntryGetsOneWithNothingPaid) {
    BuildingsDatabase database;
    database.ReadJson(Boat(nullptr), "Buildings.json");
    const PurchasedItemData& boat = database.PurchasedItemsData().at(0);
    ASSERT_EQ(boat.Paid().size(), 2u);
    EXPECT_EQ(boat.Paid()[0].CostTag(), GNTags::Items__Cash());
    EXPECT_EQ(boat.Paid()[1].CostTag(), GNTags::Items__Trash());
    EXPECT_EQ(boat.Paid()[0].Count() + boat.Paid()[1].Count(), 0);
}

TEST(PurchasedItemsDatabase, PaidEntriesOutOfStepWithTheCostAreAnError) {
    // In turn: the trash entry is missing, both kinds are present but swapped, and the list is
    // empty.
    for (const nlohmann::json& paid : {nlohmann::json::array({CostOf(GNTags::Items__Cash(), 0)}),
                                       nlohmann::json::array({CostOf(GNTags::Items__Trash(), 0),
                                                              CostOf(GNTags::Items__Cash(), 0)}),
                                       nlohmann::json::array()}) {
        BuildingsDatabase database;
        try {
            database.ReadJson(Boat(paid), "Buildings.json");
            ADD_FAILURE() << "no error for " << paid.dump();
        } catch (const Gannet::GNDataError& error) {
            EXPECT_THAT(
                error.what(),
                HasSubstr("[0].paid: must list the item kinds of \"cost\" in the same order"));
        }
    }
}

TEST(PurchasedItemsDatabase, ARemoteOverrideReplacesTheRecords) {
    BuildingsDatabase database;
    database.ReadJson(Boat(nullptr), "Buildings.json");
    nlohmann::json cheaper = Boat(nullptr);
    // Only the cash price changes, from 10 to 4.
    cheaper["purchasedItemsData"][0]["cost"][0]["count"] = 4;
    database.UpdateRemoteData(cheaper.dump());
    EXPECT_EQ(database.PurchasedItemsData().at(0).Cost()[0].Count(), 4);
    // The override has no "paid" list either, so one entry for each of the two costs is made
    // again.
    EXPECT_EQ(database.PurchasedItemsData().at(0).Paid().size(), 2u);
}

}  // namespace
}  // namespace Client
