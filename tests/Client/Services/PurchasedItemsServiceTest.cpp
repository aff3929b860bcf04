/*
 * Checks how purchasable buildings and workers are paid for, unlocked and saved. Start() reads the
 * JSON file into a new database and injects it, with the save service, into a new
 * BuildingsService. Payments go through SaveService into a RecordingStore that outlives each
 * Start(), so a second call stands for a later run of the game. Presets put saved text in place
 * before a start, and the captured warnings show how damaged values were received. The last test
 * repeats a payment with WorkersService to check its own key prefix.
 */
#include "Client/Objects/RecordJson.h"
#include "Client/Services/BuildingsService.h"
#include "Client/Services/PurchasedItemsService.h"
#include "Client/Services/WorkersService.h"
#include "Gannet/Core/GNContainer.h"
#include "Gannet/Core/GNDebug.h"
#include "Gannet/Generated/GNTags.h"
#include "RecordingStore.h"
#include "Support/LogCapture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Client {
namespace {

using Gannet::GNTag;
using Gannet::Generated::GNTags;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;

nlohmann::json CostOf(const GNTag& item, int count) {
    return {{"costTag", WriteDataIdentifier(item)}, {"count", count}};
}

// The bar costs 12 cash; the boat costs 10 cash and 2 trash and is authored as bought and
// half paid, which a fresh start must ignore.
constexpr int kBarPrice = 12;

// Holds one store for the whole test while database, container and service are replaced by each
// Start(). The order of the members matters: save refers to store, and the service is destroyed
// before the container and database it was wired from.
class PurchasedItemsServiceTest : public ::testing::Test {
protected:
    // The tag members have their initial values before this body runs, so cash and trash can be
    // used here. The local bar and boat are JSON records that hide the tag members of the same
    // names.
    PurchasedItemsServiceTest() {
        Gannet::GNDebug::SetDebug(true);
        const nlohmann::json bar = {{"tag", WriteDataIdentifier(GNTags::Buildings__Bar())},
                                    {"cost", {CostOf(cash, kBarPrice)}}};
        const nlohmann::json boat = {{"tag", WriteDataIdentifier(GNTags::Buildings__Boat())},
                                     {"isUnlock", true},
                                     {"cost", {CostOf(cash, 10), CostOf(trash, 2)}},
                                     {"paid", {CostOf(cash, 10), CostOf(trash, 1)}}};
        buildingsFile = {{"purchasedItemsData", {bar, boat}}};
    }

    // Begins a run on whatever the store holds now. Saved values must be preset and buildingsFile
    // changed before the call. The returned reference is good until the next Start(), which
    // destroys the service behind it.
    BuildingsService& Start() {
        database = std::make_unique<BuildingsDatabase>();
        database->ReadJson(buildingsFile, "test buildings");
        container = std::make_unique<Gannet::GNContainer>();
        container->Bind(database.get());
        container->Bind(&save);
        service = std::make_unique<BuildingsService>();
        container->Inject(service.get());
        return *service;
    }

    test_support::LogCapture log;
    RecordingStore store;
    SaveService save{store};
    nlohmann::json buildingsFile;
    std::unique_ptr<BuildingsDatabase> database;
    std::unique_ptr<Gannet::GNContainer> container;
    std::unique_ptr<BuildingsService> service;
    const GNTag& cash = GNTags::Items__Cash();
    const GNTag& trash = GNTags::Items__Trash();
    const GNTag& bar = GNTags::Buildings__Bar();
    const GNTag& boat = GNTags::Buildings__Boat();
};

// With no saved value, the state starts from zero and the isUnlock and paid fields of the file are
// ignored. The boat therefore still lacks both trash, although the file says one is paid.
TEST_F(PurchasedItemsServiceTest, AFreshStartIsLockedWithNothingPaidWhateverTheFileSays) {
    BuildingsService& buildings = Start();
    for (const GNTag* tag : {&bar, &boat}) {
        EXPECT_FALSE(buildings.IsUnlock(*tag)) << tag->Name();
        EXPECT_EQ(buildings.GetPaids(*tag), 0) << tag->Name();
        EXPECT_FALSE(buildings.CheckPaid(*tag)) << tag->Name();
    }
    // GetCosts adds up the entries of the price, 10 cash + 2 trash = 12, while GetCostCount gives
    // what is still owed of one item, 2 - 0 = 2.
    EXPECT_EQ(buildings.GetCosts(boat), 12);
    EXPECT_EQ(buildings.GetCostCount(boat, trash), 2);
    // Starting on an empty store must not write default records into it.
    EXPECT_THAT(store.writes, IsEmpty());
}

TEST_F(PurchasedItemsServiceTest, EveryPaymentIsSavedAndTheLastUnlocksBeforeItIsRaised) {
    BuildingsService& buildings = Start();
    std::vector<std::string> raised;
    // The handler reads the flag and the stored text while the event is being raised, so each
    // string shows what a listener would find. If the event came before the save, the text would
    // lag one payment behind.
    buildings.OnPurchasedItemPay().Add([&](const GNTag& tag) {
        raised.push_back(tag.Name() + (buildings.IsUnlock(tag) ? " unlocked " : " locked ") +
                         store.GetString("Building_" + tag.Name()));
    });

    buildings.Pay(bar, cash, 5);
    buildings.Pay(bar, cash, 5);
    // 12 - 5 - 5 leaves 2 to pay, so the next payment of 2 completes the price and unlocks the
    // bar.
    EXPECT_EQ(buildings.GetCostCount(bar, cash), 2);
    buildings.Pay(bar, cash, 2);

    EXPECT_THAT(raised,
                ElementsAre(R"(Buildings/Bar locked {"isUnlock":false,"paidCount":[5]})",
                            R"(Buildings/Bar locked {"isUnlock":false,"paidCount":[10]})",
                            R"(Buildings/Bar unlocked {"isUnlock":true,"paidCount":[12]})"));
    // One flush for each of the three payments, so a payment doesn't wait for a later one to be
    // flushed.
    EXPECT_EQ(store.flushes, 3);
}

// Each cost entry is counted by itself. After 10 cash nothing more is owed in cash, but the 2
// trash keep the boat locked. The saved counts stand in the order of the cost entries: cash, then
// trash.
TEST_F(PurchasedItemsServiceTest, ATwoEntryCostUnlocksOnlyWhenBothArePaidInFull) {
    BuildingsService& buildings = Start();
    buildings.Pay(boat, cash, 10);
    EXPECT_FALSE(buildings.IsUnlock(boat));
    EXPECT_EQ(buildings.GetPaid(boat, cash)->Count(), 10);
    EXPECT_EQ(buildings.GetCostCount(boat, cash), 0);

    buildings.Pay(boat, trash, 2);
    EXPECT_TRUE(buildings.IsUnlock(boat));
    EXPECT_EQ(store.GetString("Building_Buildings/Boat"),
              R"({"isUnlock":true,"paidCount":[10,2]})");
}

// Three runs share one store. The first leaves the bar at 7 of 12, the second leaves the boat at 0
// cash and 2 trash, and the third must find both without either run having disturbed the other's
// record.
TEST_F(PurchasedItemsServiceTest, ALaterRunFindsTheZoneAsFarPaidAsItWasLeft) {
    Start().Pay(bar, cash, 7);
    Start().Pay(boat, trash, 2);
    BuildingsService& buildings = Start();
    EXPECT_EQ(buildings.GetPaid(bar, cash)->Count(), 7);
    EXPECT_EQ(buildings.GetPaid(boat, trash)->Count(), 2);
    EXPECT_EQ(buildings.GetPaid(boat, cash)->Count(), 0);
    EXPECT_FALSE(buildings.IsUnlock(bar));
}

// Saved counts are matched to cost entries by position. The boat's [4] gives cash 4 and trash 0;
// the bar has one entry, so the 9 in [12,9] is dropped and the sum is 12, not 21. The saved flag
// is still used.
TEST_F(PurchasedItemsServiceTest, ASavedListOfAnotherLengthReadsTheMissingCountsAsZero) {
    store.Preset("Building_Buildings/Boat", R"({"isUnlock":false,"paidCount":[4]})");
    store.Preset("Building_Buildings/Bar", R"({"isUnlock":true,"paidCount":[12,9]})");
    BuildingsService& buildings = Start();
    EXPECT_EQ(buildings.GetPaid(boat, cash)->Count(), 4);
    EXPECT_EQ(buildings.GetPaid(boat, trash)->Count(), 0);
    EXPECT_TRUE(buildings.IsUnlock(bar));
    EXPECT_EQ(buildings.GetPaids(bar), 12);
    // One warning for each record, in the order the database lists them, not the order of the
    // presets.
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Building_Buildings/Bar"),
                                          HasSubstr("Building_Buildings/Boat")));
}

// Text that can't be read must not stop the start: the boat falls back to locked and unpaid with
// one warning. The samples cover broken JSON, a flag of the wrong type, text in another format, a
// key with an escaped line break and a key of 1,048,576 letters.
TEST_F(PurchasedItemsServiceTest, AnUnreadableSavedValueReadsAsLockedWithNothingPaid) {
    const std::string longKey = "{\"" + std::string(1 << 20, 'k') + "\":1}";
    for (const std::string& text :
         {std::string("{not json"), std::string(R"({"isUnlock":"yes"})"), std::string("25_True"),
          std::string(R"({"paid\nCount":[1]})"), longKey}) {
        // Cut to 40 characters so that a failure doesn't print the million-letter key.
        const std::string shown = text.substr(0, 40);
        // The log gathers warnings over the whole test, so it is emptied before each sample to
        // count only that sample's.
        log.warnings.clear();
        store.Preset("Building_Buildings/Boat", text);
        BuildingsService& buildings = Start();
        EXPECT_FALSE(buildings.IsUnlock(boat)) << shown;
        EXPECT_EQ(buildings.GetPaids(boat), 0) << shown;
        // ASSERT, because the next checks index the first warning.
        ASSERT_THAT(log.warnings, ElementsAre(HasSubstr("Building_Buildings/Boat"))) << shown;
        // The warning may quote the saved text, but must stay short and on one line even when that
        // text holds a huge key or a line break.
        EXPECT_LT(log.warnings[0].size(), 300u) << shown;
        EXPECT_THAT(log.warnings[0], Not(HasSubstr("\n"))) << shown;
    }
}

// Both counts of the boat are below zero, the second being the lowest int, yet the record gives
// one warning, not one for each count. The bar's valid 4 is read as it is.
TEST_F(PurchasedItemsServiceTest, SavedPaidCountsBelowZeroReadAsZeroWithOneWarning) {
    store.Preset("Building_Buildings/Boat", R"({"isUnlock":false,"paidCount":[-3,-2147483648]})");
    store.Preset("Building_Buildings/Bar", R"({"isUnlock":false,"paidCount":[4]})");
    BuildingsService& buildings = Start();
    EXPECT_EQ(buildings.GetPaid(boat, cash)->Count(), 0);
    EXPECT_EQ(buildings.GetPaid(boat, trash)->Count(), 0);
    EXPECT_EQ(buildings.GetPaid(bar, cash)->Count(), 4);
    EXPECT_THAT(log.warnings,
                ElementsAre(AllOf(HasSubstr("Building_Buildings/Boat"), HasSubstr("below 0"))));
    // The corrected zeros are not written back by the start.
    EXPECT_THAT(store.writes, IsEmpty());
}

// Paid counts are held between 0 and the largest int. Reaching an end exactly, as in 5 - 5 or (max
// - 1) + 1, gives no warning; going past it, as in 5 - 6 or max + 1, stops at the end and warns
// once. The price is no upper limit here: the bar costs 12.
TEST_F(PurchasedItemsServiceTest, APaymentPastEitherEndStopsThereWithOneWarning) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int paid;
        int count;
        int expected;
        bool warned;
    };
    for (const Case& c :
         {Case{kMax, 1, kMax, true}, Case{kMax - 1, 1, kMax, false}, Case{3, kMax, kMax, true},
          Case{5, -6, 0, true}, Case{5, -5, 0, false}, Case{0, kMin, 0, true}}) {
        const std::string what = std::to_string(c.paid) + " + " + std::to_string(c.count);
        log.warnings.clear();
        store.Preset("Building_Buildings/Bar",
                     fmt::format(R"({{"isUnlock":false,"paidCount":[{}]}})", c.paid));
        BuildingsService& buildings = Start();
        buildings.Pay(bar, cash, c.count);
        EXPECT_EQ(buildings.GetPaid(bar, cash)->Count(), c.expected) << what;
        // The stored count must be the limited one too, or a later run would load another value.
        EXPECT_THAT(store.GetString("Building_Buildings/Bar"),
                    HasSubstr(fmt::format("[{}]", c.expected)))
            << what;
        if (c.warned) {
            EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Buildings/Bar"))) << what;
        } else {
            EXPECT_THAT(log.warnings, IsEmpty()) << what;
        }
    }
}

// Each saved count is valid by itself, but their sum doesn't fit an int. GetPaids must stop at the
// maximum instead of overflowing.
TEST_F(PurchasedItemsServiceTest, SumsOfLargeCountsStopAtTheLargestCount) {
    store.Preset("Building_Buildings/Boat",
                 R"({"isUnlock":true,"paidCount":[2147483647,2147483647]})");
    EXPECT_EQ(Start().GetPaids(boat), std::numeric_limits<int>::max());
}

// Two kinds of miss: a building absent from the database, and a known building whose price has no
// such item. Searches answer false, null or 0, while IsUnlock and Pay throw. A refused payment
// must leave the store untouched.
TEST_F(PurchasedItemsServiceTest, LookupsOfOtherTagsFindNothingAndPaymentsInThemAreRefused) {
    BuildingsService& buildings = Start();
    EXPECT_FALSE(buildings.HasElement(GNTags::Buildings__Sunbeds()));
    EXPECT_EQ(buildings.GetData(GNTags::Buildings__Sunbeds()), nullptr);
    EXPECT_EQ(buildings.GetCost(bar, trash), nullptr);
    EXPECT_EQ(buildings.GetCostCount(bar, trash), 0);
    EXPECT_THROW(buildings.IsUnlock(GNTags::Buildings__Sunbeds()), std::invalid_argument);
    EXPECT_THROW(buildings.Pay(bar, trash, 1), std::invalid_argument);
    EXPECT_THAT(store.writes, IsEmpty());
}

// SetUnlock opens the bar with 3 of 12 paid and keeps that count, so the flag doesn't have to
// agree with the payments. Elements() keeps the file's order, which puts the bar at index 0.
TEST_F(PurchasedItemsServiceTest, SetUnlockSavesTheFlagWithThePaidCounts) {
    BuildingsService& buildings = Start();
    buildings.Pay(bar, cash, 3);
    buildings.SetUnlock(bar, true);
    EXPECT_EQ(store.GetString("Building_Buildings/Bar"), R"({"isUnlock":true,"paidCount":[3]})");
    ASSERT_EQ(buildings.Elements().size(), 2u);
    EXPECT_TRUE(buildings.Elements()[0].IsUnlock());
}

// State is looked up by tag, so a repeated tag is refused at the start with a logic_error.
TEST_F(PurchasedItemsServiceTest, ATagListedTwiceStopsTheStart) {
    buildingsFile["purchasedItemsData"].push_back(buildingsFile["purchasedItemsData"][0]);
    EXPECT_THROW(Start(), std::logic_error);
}

// The same payment rules under the "Worker_" prefix. Paying the full 50 at once gives a single
// write that already holds the unlocked flag.
TEST(WorkersService, SavesUnderTheWorkerKey) {
    RecordingStore store;
    SaveService save{store};
    WorkersDatabase database;
    database.ReadJson({{"purchasedItemsData",
                        {{{"tag", WriteDataIdentifier(GNTags::Workers__Bar_Cashier())},
                          {"cost", {CostOf(GNTags::Items__Cash(), 50)}}}}}},
                      "test workers");
    Gannet::GNContainer container;
    container.Bind(&database);
    container.Bind(&save);
    WorkersService workers;
    container.Inject(&workers);

    workers.Pay(GNTags::Workers__Bar_Cashier(), GNTags::Items__Cash(), 50);
    EXPECT_THAT(store.writes, ElementsAre(Pair("Worker_Workers/Bar Cashier",
                                               R"({"isUnlock":true,"paidCount":[50]})")));
}

}  // namespace
}  // namespace Client
