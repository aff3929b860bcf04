/*
 * Checks where the save file goes and what happens when that place cannot hold one. The path rules
 * are tested with given values and then through the real environment. For unusable places, the
 * open must neither block nor fail: it logs one error and hands back a working store kept in
 * memory.
 */
#include "Engine/Storage/KeyValueStoreFile.h"
#include "StorageTestFolder.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Inherits its helpers so that tests can use errors, folder() and WriteBytes directly.
class KeyValueStoreFileTest : public testing::Test,
                              protected test_support::LogCapture,
                              protected StorageTestFolder {};

TEST_F(KeyValueStoreFileTest, TheSavePathFollowsTheDataHomeThenTheHomeFolder) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // An absolute data home wins. When it is unset, empty or relative, .local/share under the home
    // folder is used, and when that is not absolute either, plain save.db in the working folder.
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
    // Copied into a string, because the setenv below may invalidate the pointer getenv returned.
    const std::optional<std::string> previous =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    // An EXPECT, so that the variable is restored even when this check fails.
    EXPECT_EQ(DefaultSavePath(), "/somewhere/data/beach/save.db");
    if (previous)
        ::setenv("XDG_DATA_HOME", previous->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

// Opens the store on another thread. Should the open block (reading a FIFO waits for a
// writer), the other end is opened after a while to let it go, so that the test fails rather
// than hangs.
std::unique_ptr<KeyValueStore> OpenWithoutHanging(const std::filesystem::path& place,
                                                  KeyValueStoreOpenReport& report) {
    // Capturing by reference is sound because get() below waits for the thread before this
    // function returns.
    auto opening =
        std::async(std::launch::async, [&] { return OpenKeyValueStore(place, {}, report); });
    if (opening.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "opening " << place << " blocked";
        // O_NONBLOCK keeps this open from blocking in turn: on a FIFO without a reader it fails at
        // once.
        const int writer = ::open(place.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    return opening.get();
}

TEST_F(KeyValueStoreFileTest, APlaceThatCannotHoldAFileGivesAStoreInMemory) {
    WriteBytes(folder() / "a-file", "in the way");
    ASSERT_EQ(::mkfifo((folder() / "pipe.db").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder() / "logged.db-wal").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder() / "pipe.db", folder() / "link.db");
    struct Case {
        std::filesystem::path place;
        const char* why;
    };
    // The first place needs a folder where a plain file stands. The link is judged by its target,
    // hence "FIFO". For logged.db the main file does not exist; its -wal neighbour alone rules the
    // place out.
    const std::vector<Case> cases = {
        {folder() / "a-file" / "beach" / "save.db", "cannot create the folder"},
        {folder(), "is a folder, not a regular file"},
        {folder() / "pipe.db", "is a FIFO, not a regular file"},
        {folder() / "link.db", "is a FIFO, not a regular file"},
        {folder() / "logged.db", "its -wal file is a FIFO, not a regular file"},
        {"/dev/null", "is a device, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // The capture lasts for the whole test, so it is emptied to let ElementsAre demand exactly
        // one error per place.
        errors.clear();
        KeyValueStoreOpenReport report;
        auto store = OpenWithoutHanging(c.place, report);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(report.inMemory);
        // Nothing may be moved aside here: these places hold something other than a damaged save.
        EXPECT_TRUE(report.movedAside.empty());
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(c.place.string()), HasSubstr(c.why),
                                              HasSubstr("kept in memory only"))));
        store->SetString("Item_Items/Cash", "5_True");
        EXPECT_EQ(store->GetString("Item_Items/Cash"), "5_True");
    }
    // The pipe must still be a pipe, neither replaced by a database nor renamed.
    EXPECT_EQ(std::filesystem::status(folder() / "pipe.db").type(),
              std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace engine
