// The contract every store keeps, run against the store in memory and the one on disk.

#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Storage/KeyValueStoreFile.h"
#include "Engine/Storage/MemoryKeyValueStore.h"
#include "StorageTestFolder.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using namespace std::string_literals;

enum class StoreKind { Memory, Sqlite };

// Each test runs once per StoreKind and reaches the store through the KeyValueStore interface, so
// both implementations are held to the same answers.
class KeyValueStoreTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        if (GetParam() == StoreKind::Memory) {
            store_ = std::make_unique<MemoryKeyValueStore>();
            return;
        }
        KeyValueStoreOpenReport report;
        store_ = OpenKeyValueStore(folder_.folder() / "save.db", {}, report);
        // OpenKeyValueStore can fall back to a store in memory; without this check the Sqlite runs
        // could pass without touching a file.
        ASSERT_FALSE(report.inMemory);
    }
    // An error logged at any point fails the test, so absent keys and unreadable numbers have to
    // be handled quietly.
    void TearDown() override { EXPECT_THAT(log_.errors, testing::IsEmpty()); }

    KeyValueStore& store() { return *store_; }

private:
    // Members are destroyed in reverse order: the store goes first, while its folder and the log
    // capture still exist. Keep store_ last.
    test_support::LogCapture log_;
    StorageTestFolder folder_;
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(KeyValueStoreTest, TextReadsBackAsWritten) {
    // The s suffix on "Zero bytes" keeps all four bytes; as a plain literal the text would end
    // after the first letter.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"Item_Items/Cash", "25_True"},
        {"Building_Buildings/Beach Bar", R"({"isUnlock":false,"paidCount":[120,0]})"},
        {"PlayerParameters/StackCapacity", R"({"currentLevel":2})"},
        {"Empty", ""},
        {"Ünïcødé/ключ", "värde ✓"},
        {"Lines", "first\nsecond\r\n\tthird"},
        {"Zero bytes", "a\0b\0"s},
        {"Long", std::string(200000, 'x')},
    };
    // All entries are written before one is read back, so a write that disturbed another key would
    // show.
    for (const auto& [key, value] : entries)
        store().SetString(key, value);
    for (const auto& [key, value] : entries) {
        EXPECT_TRUE(store().Has(key)) << key;
        EXPECT_EQ(store().GetString(key, "fallback"), value) << key;
    }
}

TEST_P(KeyValueStoreTest, AbsentKeysAnswerTheirFallback) {
    EXPECT_FALSE(store().Has("Item_Items/Cash"));
    EXPECT_EQ(store().GetString("Item_Items/Cash", "0_True"), "0_True");
    // Without a fallback argument, an absent key reads as empty text, so Has is what tells it from
    // a stored "".
    EXPECT_EQ(store().GetString("Item_Items/Cash"), "");
    EXPECT_EQ(store().GetInt("Item_Items/Cash", 7), 7);
    EXPECT_EQ(store().GetFloat("Item_Items/Cash", 2.5f), 2.5f);
}

TEST_P(KeyValueStoreTest, ALaterWriteReplacesTheValue) {
    store().SetString("Item_Items/Cash", "5_True");
    store().SetString("Item_Items/Cash", "-5_False");
    EXPECT_EQ(store().GetString("Item_Items/Cash"), "-5_False");
    // Numbers and text share one set of keys: the int replaces the text and reads back as "3".
    store().SetInt("Item_Items/Cash", 3);
    EXPECT_EQ(store().GetString("Item_Items/Cash"), "3");
}

// Keys that would change the meaning of a statement built by pasting text, or that differ only
// in bytes a careless comparison drops.
TEST_P(KeyValueStoreTest, HostileKeysAreJustData) {
    // "a" and "a\0b" would be the same key if cut at the zero byte, and "%" and "_" would match
    // other keys if treated as patterns.
    const std::vector<std::string> keys = {
        "'; DROP TABLE entries; --",
        "x' OR '1'='1",
        R"("quoted")",
        "?1",
        ":key",
        "%",
        "_",
        "a",
        "a\0b"s,
        "",
        "Item_Items/Cash",
    };
    // Each key gets its own index as value, so two keys that collapse into one show up as a wrong
    // number.
    for (std::size_t index = 0; index < keys.size(); ++index)
        store().SetInt(keys[index], static_cast<int>(index));
    store().Delete("a");
    for (std::size_t index = 0; index < keys.size(); ++index) {
        // Compares whole lengths, so "a\0b" does not count as deleted.
        const bool deleted = keys[index] == "a";
        EXPECT_EQ(store().Has(keys[index]), !deleted) << index;
        EXPECT_EQ(store().GetInt(keys[index], -1), deleted ? -1 : static_cast<int>(index)) << index;
    }
}

TEST_P(KeyValueStoreTest, IntsRoundTripAsDecimalText) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "0"}, {25, "25"}, {-5, "-5"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& [value, text] : cases) {
        store().SetInt("n", value);
        EXPECT_EQ(store().GetString("n"), text);
        // The fallback 1 is not among the cases, so a failed read cannot pass for a correct one.
        EXPECT_EQ(store().GetInt("n", 1), value);
    }
}

TEST_P(KeyValueStoreTest, FloatsRoundTripToTheSameBits) {
    const std::vector<float> values = {
        0.0f,
        -0.0f,
        0.1f,
        1.0f / 3.0f,
        -123456.789f,
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::min(),
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::infinity(),
    };
    for (const float value : values) {
        store().SetFloat("f", value);
        // Compared as bits because -0.0f == 0.0f holds, so a plain comparison would miss a lost
        // sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store().GetFloat("f", 7.0f)),
                  std::bit_cast<std::uint32_t>(value))
            << store().GetString("f");
    }
    // The decimal point is a point whatever the locale, and the text is the shortest exact one.
    store().SetFloat("f", 2.5f);
    EXPECT_EQ(store().GetString("f"), "2.5");
}

TEST_P(KeyValueStoreTest, TextThatIsNotANumberGivesTheFallback) {
    // The whole text has to be a number: "12abc" does not read as 12, nor " 12" with its leading
    // space. 2147483648 is one more than INT_MAX and must not wrap or clamp.
    const std::vector<std::string> notInts = {"",    "abc",        "12abc",   " 12", "3.5",
                                              "1e3", "2147483648", "25_True", "0x10"};
    for (const std::string& text : notInts) {
        store().SetString("n", text);
        EXPECT_EQ(store().GetInt("n", -7), -7) << text;
    }
    // "1,5" must fail under every locale, since the point is the decimal sign.
    const std::vector<std::string> notFloats = {"", "abc", "1.5x", "1,5", " 1.5", "--1"};
    for (const std::string& text : notFloats) {
        store().SetString("f", text);
        EXPECT_EQ(store().GetFloat("f", -7.0f), -7.0f) << text;
    }
    // Text without a decimal point is still a valid float, so a value written by SetInt can be
    // read with GetFloat.
    store().SetString("f", "3");
    EXPECT_EQ(store().GetFloat("f"), 3.0f);
}

TEST_P(KeyValueStoreTest, DeleteRemovesOneKeyAndDeleteAllEveryKey) {
    store().SetString("Item_Items/Cash", "1_True");
    store().SetString("Worker_Workers/Cleaner", R"({"isUnlock":true,"paidCount":[50]})");
    store().Delete("Item_Items/Cash");
    // Deleting a key that was never written does nothing; TearDown would catch an error logged for
    // it.
    store().Delete("Never written");
    EXPECT_FALSE(store().Has("Item_Items/Cash"));
    EXPECT_TRUE(store().Has("Worker_Workers/Cleaner"));

    store().SetInt("Other", 4);
    store().DeleteAll();
    EXPECT_FALSE(store().Has("Worker_Workers/Cleaner"));
    EXPECT_FALSE(store().Has("Other"));
    // DeleteAll empties the store but leaves it usable: a later write is accepted, and it still
    // reads back after Flush.
    store().SetInt("Other", 5);
    store().Flush();
    EXPECT_EQ(store().GetInt("Other"), 5);
}

// Runs the whole suite once for each kind; a new store joins by adding a StoreKind, a branch in
// SetUp and a value here.
INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreTest,
                         testing::Values(StoreKind::Memory, StoreKind::Sqlite),
                         [](const testing::TestParamInfo<StoreKind>& info) {
                             // Becomes the end of each test's name, so it must be unique per kind
                             // and made of letters, digits or underscores.
                             return info.param == StoreKind::Memory ? "Memory" : "Sqlite";
                         });

}  // namespace
}  // namespace engine
