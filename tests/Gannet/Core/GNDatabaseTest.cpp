/*
 * Checks how a database reads its file, takes remote overrides and writes itself back to JSON.
 * SetUp fills a small settings database and keeps a JSON snapshot of it. The tests of refused
 * remote data compare against that snapshot, because an update is all or nothing: one bad field
 * must leave the good fields beside it unapplied too. The errors are matched closely, since they
 * have to name the database, the field and the place.
 */
#include "GNDatabaseTestTypes.h"
#include "Gannet/Core/GNDataError.h"
#include "Gannet/Core/GNDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Gannet {
namespace {

using ::testing::HasSubstr;
using Testing::SettingsDatabase;

class GNDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        database_.ReadJson(nlohmann::json::parse(R"({
            "type": "SettingsDatabase", "RemoteKey": "settings", "_count": 3,
            "_limits": {"low": 2, "high": 8, "steps": [1, 2]},
            "_groups": [{"_name": "Items", "_id": "g1", "_tags": [{"_name": "Cash", "_id": "t1"}]}]
        })"),
                           "Settings.json");
        // The group and the tag above carry ids already, so no newly made id can make two
        // snapshots differ.
        before_ = database_.ToJson();
    }

    std::string ErrorOf(const std::string& remoteData) {
        try {
            database_.UpdateRemoteData(remoteData);
        } catch (const GNDataError& error) {
            return error.what();
        }
        // Reached when the update was accepted. The failure is recorded and the test continues
        // with an empty message.
        ADD_FAILURE() << "no error for " << remoteData;
        return {};
    }

    SettingsDatabase database_;
    nlohmann::json before_;
};

TEST_F(GNDatabaseTest, ReadsTheFieldsOfItsFile) {
    EXPECT_EQ(database_.RemoteKey(), "settings");
    EXPECT_EQ(database_.count, 3);
    EXPECT_EQ(database_.label, "beach");  // not in the file: keeps its default
    ASSERT_EQ(database_.groups.size(), 1u);
    EXPECT_EQ(database_.groups[0].Tags()[0].Name(), "Cash");
    EXPECT_EQ(database_.TypeName(), "SettingsDatabase");
}

TEST_F(GNDatabaseTest, EmptyRemoteDataChangesNothing) {
    database_.UpdateRemoteData("{}");
    EXPECT_EQ(database_.ToJson(), before_);
}

TEST_F(GNDatabaseTest, RemoteDataOverwritesNamedFields) {
    // A "type" entry is allowed in remote data as long as it names this class, and a whole number
    // is accepted for a float field.
    database_.UpdateRemoteData(R"({"_label": "bay", "_speed": 4, "type": "SettingsDatabase"})");
    EXPECT_EQ(database_.label, "bay");
    EXPECT_FLOAT_EQ(database_.speed, 4.0f);
    EXPECT_EQ(database_.count, 3);
    EXPECT_EQ(database_.groups.size(), 1u);
}

TEST_F(GNDatabaseTest, RemoteDataInARecordOverwritesOnlyTheFieldsItNames) {
    // Records are merged: high goes from 8 to 30, while low and steps keep what the file gave
    // them.
    database_.UpdateRemoteData(R"({"_limits": {"high": 30}})");
    EXPECT_EQ(database_.limits.low, 2);
    EXPECT_EQ(database_.limits.high, 30);
    EXPECT_EQ(database_.limits.steps, (std::vector<int>{1, 2}));

    database_.UpdateRemoteData(R"({"_limits": {"steps": [5]}})");  // an array is replaced whole
    EXPECT_EQ(database_.limits.steps, std::vector<int>{5});
    // Updates build on each other, so the 30 from the first one survives the second.
    EXPECT_EQ(database_.limits.high, 30);
}

TEST_F(GNDatabaseTest, RemoteNamesAreCheckedAsTheFilesAre) {
    // The "_label" value is valid, so the snapshot check at the end would catch an update that
    // assigned fields before checking all the names.
    EXPECT_EQ(ErrorOf(R"({"_label": "bay", "nonsense": [1]})"),
              "Settings (remote key \"settings\"): unknown field \"nonsense\"");
    EXPECT_EQ(ErrorOf(R"({"_label": "bay", "type": 0})"),
              "Settings (remote key \"settings\"): \"type\" must be \"SettingsDatabase\"");
    EXPECT_EQ(database_.ToJson(), before_);
}

TEST_F(GNDatabaseTest, RemoteDataOfTheWrongKindChangesNothing) {
    // "_count" sorts before "_label", so it parses first and must still not be assigned.
    EXPECT_EQ(ErrorOf(R"({"_count": 9, "_label": 5})"),
              "Settings (remote key \"settings\"): field \"_label\": expected a string, got a "
              "number");
    // The path in the message leads through both lists to the inner value, with indexes counted
    // from zero.
    EXPECT_EQ(ErrorOf(R"({"_count": 9, "_groups": [{"_name": "A", "_tags": [{"_id": 5}]}]})"),
              "Settings (remote key \"settings\"): field \"_groups\"[0]._tags[0]._id: expected a "
              "string, got a number");
    EXPECT_EQ(database_.ToJson(), before_);
}

TEST_F(GNDatabaseTest, RemoteValuesAreCheckedForTheirExactKind) {
    // In turn: a fraction for an int, a number above the 32-bit limit of 2147483647, a string for
    // a number, a number for a bool, null for a float, an object for a list, and a misspelt key
    // inside a list's record.
    for (const char* data : {R"({"_count": 1.5})", R"({"_count": 3000000000})",
                             R"({"_count": "3"})", R"({"_enabled": 1})", R"({"_speed": null})",
                             R"({"_groups": {}})", R"({"_groups": [{"_tag": []}]})"}) {
        EXPECT_THAT(ErrorOf(data), HasSubstr("field \"_")) << data;
    }
    EXPECT_EQ(database_.ToJson(), before_);
}

TEST_F(GNDatabaseTest, RemoteDataThatIsNoJsonObjectIsAnError) {
    // Empty and broken text comes first, then well-formed JSON that is no object. The sixth entry
    // is a JSON string that merely contains braces.
    for (const char* data : {"", "{", "{\"_count\": }", "[]", "3", "\"{}\"", "null"}) {
        EXPECT_THAT(ErrorOf(data), HasSubstr("Settings (remote key \"settings\"): remote data"))
            << data;
    }
    EXPECT_EQ(database_.ToJson(), before_);
}

TEST_F(GNDatabaseTest, MalformedRemoteDataSaysWhereInOneLine) {
    // 1e400 is beyond the largest double, about 1.8e308. The number takes up columns 12 to 16, and
    // the error points at its last character.
    EXPECT_EQ(ErrorOf(R"({"_speed": 1e400})"),
              "Settings (remote key \"settings\"): remote data: malformed JSON: number overflow "
              "parsing '1e400' at line 1, column 16");
    // The brackets start at column 13, so column 1012 holds the 1000th of them. With the enclosing
    // object counted as the first level, that bracket opens level 1001.
    EXPECT_EQ(ErrorOf(R"({"_groups": )" + std::string(50'000, '[')),
              "Settings (remote key \"settings\"): remote data: malformed JSON: nesting deeper "
              "than 1000 levels at line 1, column 1012");
    EXPECT_EQ(database_.ToJson(), before_);
}

TEST_F(GNDatabaseTest, AFileKeyThatIsNoFieldIsAnErrorNamingIt) {
    SettingsDatabase fresh;
    try {
        fresh.ReadJson(nlohmann::json::parse(R"({"_count": 4, "_cuont": 5})"), "Settings.json");
        FAIL() << "a misspelt key was accepted";
    } catch (const GNDataError& error) {
        EXPECT_STREQ(error.what(), "Settings.json: unknown field \"_cuont\"");
    }
    // "_count" was valid and came before the misspelt key, yet it keeps its default of 1 instead
    // of taking the file's 4.
    EXPECT_EQ(fresh.count, 1);
}

TEST_F(GNDatabaseTest, AFileMustBeAnObjectOfItsOwnType) {
    SettingsDatabase fresh;
    EXPECT_THROW(fresh.ReadJson(nlohmann::json::array(), "Settings.json"), GNDataError);
    // The nested braces make a JSON object with one key, because nlohmann reads a list of pairs
    // that each start with a string as an object.
    EXPECT_THROW(fresh.ReadJson({{"type", "GNTagsDatabase"}}, "Settings.json"), GNDataError);
    EXPECT_THROW(fresh.ReadJson({{"type", 3}}, "Settings.json"), GNDataError);
}

TEST_F(GNDatabaseTest, WritingGivesHoldersIdsAndReadsBackTheSame) {
    // Neither the new group nor its tag has an id here, so the ids in the written JSON must have
    // been generated.
    database_.UpdateRemoteData(R"({"_groups": [{"_name": "New", "_tags": [{"_name": "One"}]}]})");
    const nlohmann::json written = database_.ToJson();
    const std::string tagId = written["_groups"][0]["_tags"][0]["_id"];
    // 32 digits and four hyphens, the same 8-4-4-4-12 form as the ids in the game's UI database.
    EXPECT_EQ(tagId.size(), 36u);

    SettingsDatabase copy;
    copy.ReadJson(written, "copy");
    // Equal only if the generated ids are read back and kept; making new ones on each write would
    // break this.
    EXPECT_EQ(copy.ToJson(), written);
}

}  // namespace
}  // namespace Gannet
