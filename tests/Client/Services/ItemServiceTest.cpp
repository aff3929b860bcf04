/*
 * Checks the wallet of items: counts and unlock flags that start from an authored database, are
 * overridden by saved text and are written back on change. Start builds a new database, container
 * and service over the same store, so a text preset in the store before Start plays the part of an
 * earlier session. The tests then compare what the service returns with the store's writes, the
 * captured warnings and the update events.
 */
#include "Client/Objects/RecordJson.h"
#include "Client/Services/ItemService.h"
#include "Gannet/Core/GNContainer.h"
#include "Gannet/Core/GNDebug.h"
#include "Gannet/Generated/GNPrefabs.h"
#include "Gannet/Generated/GNTags.h"
#include "RecordingStore.h"
#include "Support/LogCapture.h"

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
using Gannet::Generated::GNPrefabs;
using Gannet::Generated::GNTags;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;

// One authored record. The prefab and icon are the cash ones whatever the tag, so only the tag,
// count and flag tell items apart.
nlohmann::json Item(const GNTag& tag, bool unlocked, int count = 0) {
    return {{"type", "ValueItem"},
            {"itemTag", WriteDataIdentifier(tag)},
            {"count", count},
            {"prefab", WriteDataIdentifier(GNPrefabs::Items__Cash())},
            {"icon", "sprites/Icons/Cash"},
            {"isUnlock", unlocked}};
}

// Cash authored unlocked with a count the save must override, trash authored locked; both
// injected through a container as the root does.
class ItemServiceTest : public ::testing::Test {
protected:
    ItemServiceTest() {
        Gannet::GNDebug::SetDebug(true);
        itemsFile = {{"items", {Item(cash, true, 40), Item(trash, false)}}};
    }

    // A run: the database as authored, the service injected and started.
    ItemService& Start() {
        // The store and the save service live on across calls, which lets a test start again on
        // other saved text. References to a service from an earlier call are dead after this.
        database = std::make_unique<ItemsDatabase>();
        database->ReadJson(itemsFile, "test items");
        container = std::make_unique<Gannet::GNContainer>();
        container->Bind(database.get());
        container->Bind(&save);
        service = std::make_unique<ItemService>();
        container->Inject(service.get());
        return *service;
    }

    test_support::LogCapture log;
    RecordingStore store;
    // Built on the store by reference, so the store has to be declared first.
    SaveService save{store};
    nlohmann::json itemsFile;
    std::unique_ptr<ItemsDatabase> database;
    std::unique_ptr<Gannet::GNContainer> container;
    std::unique_ptr<ItemService> service;
    // These two are set before the constructor's body runs, which is why it can already use them
    // to fill the item list.
    const GNTag& cash = GNTags::Items__Cash();
    const GNTag& trash = GNTags::Items__Trash();
};

TEST_F(ItemServiceTest, AFreshPlayerHasNothingWithTheAuthoredFlagsAndNothingIsWritten) {
    ItemService& items = Start();
    // The authored count is 40, yet a player with no save starts from 0; only the unlock flag is
    // taken from the database.
    EXPECT_EQ(items.Get(cash), 0);
    EXPECT_TRUE(items.IsUnlock(cash));
    EXPECT_EQ(items.Get(trash), 0);
    EXPECT_FALSE(items.IsUnlock(trash));
    EXPECT_EQ(items.GetPrefab(cash), GNPrefabs::Items__Cash());
    EXPECT_EQ(items.GetIcon(cash), "sprites/Icons/Cash");
    EXPECT_THAT(store.writes, IsEmpty());
    ASSERT_EQ(items.Items().size(), 2u);
    EXPECT_EQ(items.Items()[0]->ItemTag(), cash);
}

TEST_F(ItemServiceTest, EveryChangeWritesCountAndFlagAtOnce) {
    ItemService& items = Start();
    items.Add(cash, 25);
    EXPECT_THAT(store.writes, ElementsAre(Pair("Item_Items/Cash", "25_True")));
    EXPECT_EQ(store.flushes, 1);

    // Removing more than is held is not refused: 25 - 30 leaves a debt of -5, and it is saved as
    // such.
    items.Remove(cash, 30);
    EXPECT_EQ(items.Get(cash), -5);
    EXPECT_EQ(store.GetString("Item_Items/Cash"), "-5_True");

    // The text holds both parts, so changing the flag alone still writes the untouched count of 0.
    items.SetUnlock(trash, true);
    EXPECT_EQ(store.GetString("Item_Items/Trash"), "0_True");
}

TEST_F(ItemServiceTest, UpdatesAreRaisedForAddAndRemoveAfterTheSave) {
    ItemService& items = Start();
    std::vector<std::string> seen;
    // The handler reads the store while the event is being raised, so it would record the old
    // text, or an empty one, if the event came before the save.
    items.OnItemUpdate().Add([&](const GNTag& tag) {
        seen.push_back(tag.Name() + "=" + store.GetString("Item_" + tag.Name()));
    });
    items.Add(cash, 3);
    items.Remove(cash, 1);
    // Changing the flag raises no update, so only two entries are expected below.
    items.SetUnlock(cash, false);
    EXPECT_THAT(seen, ElementsAre("Items/Cash=3_True", "Items/Cash=2_True"));
}

TEST_F(ItemServiceTest, ASavedWalletIsReadBackIgnoringTheFlagsCase) {
    store.Preset("Item_Items/Cash", "120_false");
    store.Preset("Item_Items/Trash", "4_TRUE");
    ItemService& items = Start();
    EXPECT_EQ(items.Get(cash), 120);
    EXPECT_FALSE(items.IsUnlock(cash));
    EXPECT_EQ(items.Get(trash), 4);
    EXPECT_TRUE(items.IsUnlock(trash));
    EXPECT_THAT(log.warnings, IsEmpty());
}

// A malformed text reads its bad parts as 0 and the authored flag; a debt is kept, with a warning.
TEST_F(ItemServiceTest, AMalformedOrNegativeSavedTextIsReportedInOneShortLine) {
    // The count and the flag fail separately: "x_True" loses its count but keeps its flag, and
    // "17" keeps its count and falls back to the authored lock. "99999999999" does not fit an int
    // and reads as 0, while the lowest int still fits and is kept.
    struct Case {
        std::string text;
        int count;
        bool unlocked;
    };
    // Trash is authored locked.
    for (const Case& c :
         {Case{"abc", 0, false}, Case{"17", 17, false}, Case{"x_True", 0, true},
          Case{"9_yes", 9, false}, Case{"", 0, false}, Case{"1_2_True", 1, false},
          Case{"99999999999_True", 0, true}, Case{"-4_True", -4, true},
          Case{"-2147483648_False", std::numeric_limits<int>::min(), false},
          Case{"3_True\nforged", 3, false}, Case{std::string(1 << 20, '7') + "_True", 0, true}}) {
        // One case holds over a million digits; the cut keeps it out of a failure message.
        const std::string shown = c.text.substr(0, 40);
        log.warnings.clear();
        store.Preset("Item_Items/Trash", c.text);
        ItemService& items = Start();
        EXPECT_EQ(items.Get(trash), c.count) << shown;
        EXPECT_EQ(items.IsUnlock(trash), c.unlocked) << shown;
        // One short line, whatever the save holds.
        ASSERT_THAT(log.warnings, ElementsAre(HasSubstr("Item_Items/Trash"))) << shown;
        // The ASSERT above leaves the test unless there is exactly one warning, so index 0 exists
        // here.
        EXPECT_LT(log.warnings[0].size(), 200u) << shown;
        EXPECT_THAT(log.warnings[0], Not(HasSubstr("\n"))) << shown;
        EXPECT_THAT(store.writes, IsEmpty()) << shown;
    }
}

TEST_F(ItemServiceTest, ACountPastEitherEndStopsThereWithOneWarningAndIsSavedSo) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int start;
        int amount;
        bool remove;  // Remove(amount) rather than Add(amount)
        const char* saved;
        bool warned;
    };
    // Landing exactly on an end is no overflow: max - 1 plus 1 gives max without a warning, while
    // max plus 1 stays at max with one. Removing the lowest int from 5 would give 2147483653 and
    // stops at 2147483647. That amount has no positive int counterpart, so a removal cannot simply
    // be an addition of the negated amount.
    for (const Case& c :
         {Case{kMax, 1, false, "2147483647_True", true},
          Case{kMax - 1, 1, false, "2147483647_True", false},
          Case{kMax, kMax, false, "2147483647_True", true}, Case{5, -6, false, "-1_True", false},
          Case{0, kMin, false, "-2147483648_True", false},
          Case{kMin, 1, true, "-2147483648_True", true}, Case{5, 6, true, "-1_True", false},
          Case{kMax, kMax, true, "0_True", false}, Case{5, kMin, true, "2147483647_True", true}}) {
        const std::string what =
            std::to_string(c.start) + (c.remove ? " remove " : " add ") + std::to_string(c.amount);
        log.warnings.clear();
        store.Preset("Item_Items/Cash", std::to_string(c.start) + "_True");
        ItemService& items = Start();
        log.warnings.clear();  // a saved debt is reported on loading
        int raised = 0;
        items.OnItemUpdate().Add([&raised](const GNTag&) { ++raised; });
        if (c.remove) {
            items.Remove(cash, c.amount);
        } else {
            items.Add(cash, c.amount);
        }
        EXPECT_EQ(store.GetString("Item_Items/Cash"), c.saved) << what;
        // The update is raised once even when the count could not move, as with max plus 1.
        EXPECT_EQ(raised, 1) << what;
        if (c.warned) {
            EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Items/Cash"))) << what;
        } else {
            EXPECT_THAT(log.warnings, IsEmpty()) << what;
        }
    }
}

TEST_F(ItemServiceTest, UnknownTagsAreReportedByTheLookupsAndRefusedByTheRest) {
    ItemService& items = Start();
    const GNTag& food = GNTags::Items__Bar_Food();
    EXPECT_FALSE(items.HasItem(food));
    EXPECT_EQ(items.FindItem(food), nullptr);
    // Items are matched by the tag's id, so a different name still finds cash.
    EXPECT_NE(items.FindItem(GNTag(cash.Id(), "Another name")), nullptr);
    EXPECT_THROW(items.Get(food), std::invalid_argument);
    EXPECT_THROW(items.Add(food, 1), std::invalid_argument);
    EXPECT_THAT(store.writes, IsEmpty());
}

TEST_F(ItemServiceTest, ATagListedTwiceStopsTheStart) {
    itemsFile["items"].push_back(Item(cash, false));
    EXPECT_THROW(Start(), std::logic_error);
}

TEST_F(ItemServiceTest, WithoutADatabaseTheWalletIsEmpty) {
    // The container is built here without a database, and the injection must still go through and
    // leave an empty list.
    container = std::make_unique<Gannet::GNContainer>();
    container->Bind(&save);
    ItemService items;
    container->Inject(&items);
    EXPECT_TRUE(items.Items().empty());
    EXPECT_FALSE(items.HasItem(cash));
}

}  // namespace
}  // namespace Client
