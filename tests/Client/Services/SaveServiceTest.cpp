/*
 * Checks how SaveService turns records and plain values into stored text and back. Each test saves
 * through the service into a RecordingStore, or presets raw text there, and then compares the
 * writes, the flushes or the loaded value. An absent key gives the caller's default, whereas a
 * stored text that doesn't fit the record throws a GNDataError naming the key.
 */
#include "Client/Objects/PlayerParameterDataContainer.h"
#include "Client/Objects/PurchasedItemDataContainer.h"
#include "Client/Services/SaveService.h"
#include "RecordingStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Client {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

// The store is declared before save because save is built on a reference to it.
class SaveServiceTest : public ::testing::Test {
protected:
    RecordingStore store;
    SaveService save{store};
};

// The exact text matters, since earlier saves are read by the same field names. Two saves make two
// flushes.
TEST_F(SaveServiceTest, RecordsAreCompactJsonInDeclarationOrderEachFlushedAtOnce) {
    PurchasedItemDataContainer building;
    building.paidCount = {120, 3};
    save.Save("Building_Buildings/Bar", building);
    PlayerParameterDataContainer parameter;
    parameter.currentLevel = 2;
    save.Save("PlayerParameters/StackCapacity", parameter);

    EXPECT_THAT(
        store.writes,
        ElementsAre(Pair("Building_Buildings/Bar", R"({"isUnlock":false,"paidCount":[120,3]})"),
                    Pair("PlayerParameters/StackCapacity", R"({"currentLevel":2})")));
    EXPECT_EQ(store.flushes, 2);
}

// Strings and ints come back unchanged. The flush count stays at 2 after four loads, so loading
// doesn't flush.
TEST_F(SaveServiceTest, PlainValuesAreStoredAsTheyAre) {
    save.Save("Item_Items/Cash", std::string("25_True"));
    save.Save("Count", 7);
    EXPECT_EQ(save.Load<std::string>("Item_Items/Cash", "0_False"), "25_True");
    EXPECT_EQ(save.Load("Count", 0), 7);
    EXPECT_EQ(save.Load<std::string>("Absent", "0_False"), "0_False");
    EXPECT_EQ(save.Load("Absent", 4), 4);
    EXPECT_EQ(store.flushes, 2);
}

TEST_F(SaveServiceTest, ARecordIsReadBackOrTakenFromTheDefaultWhenAbsent) {
    PurchasedItemDataContainer saved;
    saved.isUnlock = true;
    saved.paidCount = {5, 0};
    save.Save("Worker_Workers/Bar Cashier", saved);

    const PurchasedItemDataContainer read =
        save.Load("Worker_Workers/Bar Cashier", PurchasedItemDataContainer{});
    EXPECT_TRUE(read.isUnlock);
    EXPECT_THAT(read.paidCount, ElementsAre(5, 0));

    // The fallback's level 3 differs from a freshly built record, so the check shows that the
    // passed default is returned. Loading it must not create the key.
    PlayerParameterDataContainer fallback;
    fallback.currentLevel = 3;
    EXPECT_EQ(save.Load("PlayerParameters/PickupRadius", fallback).currentLevel, 3);
    EXPECT_FALSE(save.Has("PlayerParameters/PickupRadius"));
}

// The samples are no JSON at all, a field of the wrong type, a record without its expected field,
// and an array in place of an object. None may quietly become the default.
TEST_F(SaveServiceTest, AStoredTextThatIsNotTheRecordIsAnErrorNamingTheKey) {
    for (const char* text : {"not json", R"({"currentLevel":"two"})", R"({"level":2})", "[]"}) {
        store.Preset("PlayerParameters/CleaningSpeed", text);
        try {
            save.Load("PlayerParameters/CleaningSpeed", PlayerParameterDataContainer{});
            ADD_FAILURE() << "no error for " << text;
        } catch (const Gannet::GNDataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("saved \"PlayerParameters/CleaningSpeed\""))
                << text;
        }
    }
}

// The prefix up to the colon is 16 characters and its brace is level 1. The arrays reach level
// 1000 at the 999th bracket, so the 1000th is refused, at column 16 + 1000 = 1016.
TEST_F(SaveServiceTest, ATextNestedTooDeepIsRefusedInOneLine) {
    const std::string levels(50'000, '[');
    store.Preset("PlayerParameters/CleaningSpeed",
                 R"({"currentLevel":)" + levels + std::string(levels.size(), ']') + "}");
    try {
        save.Load("PlayerParameters/CleaningSpeed", PlayerParameterDataContainer{});
        ADD_FAILURE() << "no error";
    } catch (const Gannet::GNDataError& error) {
        EXPECT_STREQ(error.what(),
                     "saved \"PlayerParameters/CleaningSpeed\": malformed JSON: nesting deeper "
                     "than 1000 levels at line 1, column 1016");
    }
}

TEST_F(SaveServiceTest, RemoveDeletesTheKey) {
    save.Save("Count", 1);
    save.Remove("Count");
    EXPECT_FALSE(save.Has("Count"));
}

}  // namespace
}  // namespace Client
