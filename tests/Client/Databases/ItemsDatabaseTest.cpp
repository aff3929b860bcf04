/*
 * Checks how the items database reads its "items" list from JSON and writes it back. Each entry
 * names its class under "type", and that name has to survive a write so that the same class is
 * made on the next read. Bad entries must raise a GNDataError that tells the file, the position in
 * the list and the field.
 */
#include "Client/Databases/ItemsDatabase.h"
#include "Client/Objects/RecordJson.h"
#include "Gannet/Core/GNDataError.h"
#include "Gannet/Generated/GNTags.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Client {
namespace {

using ::testing::HasSubstr;

TEST(ItemsDatabase, StartsWithAnEmptyList) {
    ItemsDatabase database;
    EXPECT_TRUE(database.Items().empty());
    // An empty database writes an empty list, not null or a missing key.
    EXPECT_EQ(database.ToJson()["items"], nlohmann::json::array());
}

TEST(ItemsDatabase, EachItemKeepsItsClassThroughAWriteAndARead) {
    const nlohmann::json cash = {
        {"type", "ValueItem"},
        {"itemTag", WriteDataIdentifier(Gannet::Generated::GNTags::Items__Cash())},
        {"count", 3},
        {"isUnlock", true}};
    ItemsDatabase database;
    database.ReadJson({{"items", {cash}}}, "items");
    ItemsDatabase copy;
    copy.ReadJson(database.ToJson(), "copy");

    ASSERT_EQ(copy.Items().size(), 1u);
    EXPECT_EQ(copy.Items()[0]->ItemTag(), Gannet::Generated::GNTags::Items__Cash());
    EXPECT_EQ(copy.Items()[0]->Get(), 3);
    EXPECT_TRUE(copy.Items()[0]->IsUnlock());
    // Comparing the whole JSON also covers the class name, which the checks above do not look at.
    EXPECT_EQ(copy.ToJson(), database.ToJson());
}

TEST(ItemsDatabase, AnItemOfNoKnownClassIsAnErrorNamingWhere) {
    struct Case {
        nlohmann::json item;
        const char* message;
    };
    // The misspelt "cout" must be reported rather than skipped, and a tag must be an object with
    // both id and name: neither plain text nor an id with an empty name will do.
    for (const Case& c : {Case{{{"count", 1}}, "items\"[0].type"},
                          Case{{{"type", "Gem"}}, "unknown item class \"Gem\""},
                          Case{{{"type", "ValueItem"}, {"cout", 1}}, "[0].cout: unknown key"},
                          Case{{{"type", "ValueItem"}, {"itemTag", "Items/Cash"}}, "[0].itemTag"},
                          Case{{{"type", "ValueItem"}}, "[0].itemTag: an item needs a tag"},
                          Case{{{"type", "ValueItem"}, {"itemTag", {{"id", "f255"}, {"name", ""}}}},
                               "[0].itemTag: an item needs a tag with an id and a name"},
                          Case{"cash", "[0]: expected an item object"}}) {
        // A fresh database for each case, so finding it empty afterwards shows that the failed
        // read left nothing behind.
        ItemsDatabase database;
        try {
            database.ReadJson({{"items", {c.item}}}, "Items.json");
            ADD_FAILURE() << "no error for " << c.item.dump();
        } catch (const Gannet::GNDataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Items.json: field \"items"));
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.item.dump();
        }
        EXPECT_TRUE(database.Items().empty());
    }
}

}  // namespace
}  // namespace Client
