#include "Engine/Storage/KeyValueStoreFile.h"
#include "StorageTestFolder.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class KeyValueStoreFileTest : public testing::Test,
                              protected test_support::LogCapture,
                              protected StorageTestFolder {};

TEST_F(KeyValueStoreFileTest, TheSavePathFollowsTheDataHomeThenTheHomeFolder) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"/data", "/home/ana", "/data/beach/save.db"},
        {nullptr, "/home/ana", "/home/ana/.local/share/beach/save.db"},
        {"", "/home/ana", "/home/ana/.local/share/beach/save.db"},
        {"relative/data", "/home/ana", "/home/ana/.local/share/beach/save.db"},
        {nullptr, nullptr, "save.db"},
        {"", "", "save.db"},
        {nullptr, "relative/home", "save.db"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(SavePathFor(test.xdgDataHome, test.home), test.expected)
            << (test.xdgDataHome ? test.xdgDataHome : "(unset)") << ", "
            << (test.home ? test.home : "(unset)");
    }
}

TEST_F(KeyValueStoreFileTest, TheDefaultSavePathReadsTheEnvironment) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> previous =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(DefaultSavePath(), "/somewhere/data/beach/save.db");
    if (previous)
        ::setenv("XDG_DATA_HOME", previous->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST_F(KeyValueStoreFileTest, APlaceThatCannotHoldAFileGivesAStoreInMemory) {
    WriteBytes(folder() / "a-file", "in the way");
    const std::vector<std::filesystem::path> places = {
        folder() / "a-file" / "beach" / "save.db",  // the folder would have to be a file
        folder(),                                   // a folder where the file should be
    };
    for (const std::filesystem::path& place : places) {
        SCOPED_TRACE(place);
        errors.clear();
        KeyValueStoreOpenReport report;
        auto store = OpenKeyValueStore(place, {}, report);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(report.inMemory);
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(place.string()),
                                              HasSubstr("kept in memory only"))));
        store->SetString("Item_Items/Cash", "5_True");
        EXPECT_EQ(store->GetString("Item_Items/Cash"), "5_True");
    }
}

}  // namespace
}  // namespace engine
