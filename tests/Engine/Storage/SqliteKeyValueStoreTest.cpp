/*
 * Tests a key-value store kept in one SQLite file: values must survive closing and reopening, and
 * a file that can't be used as a save must be moved aside so that a fresh store can start. The
 * tests go through Open, which leaves the outcome of the latest call in the shared report, while
 * the static helpers and SqliteDatabase prepare files without it. Stores are destroyed before
 * their file is reopened or overwritten, which is what the inner scopes, unnamed temporaries and
 * reset() calls are for. Logged errors gather in errors, which the tests compare as they go.
 */
#include "Engine/Storage/KeyValueStoreFile.h"
#include "Engine/Storage/SqliteDatabase.h"
#include "Engine/Storage/SqliteKeyValueStore.h"
#include "StorageTestFolder.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Not;

class SqliteKeyValueStoreTest : public testing::Test,
                                protected test_support::LogCapture,
                                protected StorageTestFolder {
protected:
    // Opens the store in `file`, which must stay on disk.
    std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file,
                                        KeyValueStoreOpenOptions options = {}) {
        auto store = OpenKeyValueStore(file, options, report);
        // A fallback to memory would let most checks on the open store pass, so it is reported
        // here, with the file it happened for.
        EXPECT_FALSE(report.inMemory) << file;
        return store;
    }

    // A closed store in `file` holding `count` values big enough to fill many pages.
    static void WriteSave(const std::filesystem::path& file, int count) {
        KeyValueStoreOpenReport ignored;
        auto store = OpenKeyValueStore(file, {}, ignored);
        // Sixty values of 1000 bytes come to about 60,000 bytes, over 14 pages of 4096, which
        // leaves room for the cases below that damage or cut off later pages.
        for (int index = 0; index < count; ++index)
            store->SetString("Key " + std::to_string(index), std::string(1000, 'v'));
    }

    static std::string RandomBytes(std::size_t count) {
        // The fixed seed gives the same bytes on every run, so a failure can be repeated.
        std::mt19937 random(17);
        std::string bytes(count, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        return bytes;
    }

    // Base classes are constructed before members, so folder() is ready here, and the folder is
    // removed only after these fields are gone.
    const std::filesystem::path file = folder() / "save.db";
    KeyValueStoreOpenReport report;
};

TEST_F(SqliteKeyValueStoreTest, ReopeningKeepsEveryValue) {
    {
        auto store = Open(file);
        store->SetString("Item_Items/Cash", "25_True");
        // A key full of SQL must be stored as plain data; pasted into a statement, it would end
        // the string and drop the table.
        store->SetString("'; DROP TABLE entries; --", "still data");
        store->SetInt("PlayerParameters/Level", -3);
        store->SetFloat("Volume", 0.1f);
        store->SetString("Gone", "soon");
        store->Delete("Gone");
        store->Flush();
    }
    // The first store was destroyed with its scope, so what is read here has to come from the
    // file.
    auto store = Open(file);
    EXPECT_EQ(store->GetString("Item_Items/Cash"), "25_True");
    EXPECT_EQ(store->GetString("'; DROP TABLE entries; --"), "still data");
    EXPECT_EQ(store->GetInt("PlayerParameters/Level"), -3);
    // An exact comparison: 0.1 has no exact binary form, so any rounding on the way to disk and
    // back would show.
    EXPECT_EQ(store->GetFloat("Volume"), 0.1f);
    EXPECT_FALSE(store->Has("Gone"));
    EXPECT_TRUE(report.movedAside.empty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SqliteKeyValueStoreTest, OpeningCreatesTheMissingFolders) {
    const std::filesystem::path deep = folder() / "data" / "beach" / "save.db";
    // The temporary store closes at the end of the statement, so the next line reads a file nobody
    // else holds open.
    Open(deep)->SetInt("Item_Items/Cash", 1);
    EXPECT_EQ(Open(deep)->GetInt("Item_Items/Cash"), 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SqliteKeyValueStoreTest, ResetStartsFromAnEmptyStoreThatStaysEmpty) {
    Open(file)->SetString("Item_Items/Cash", "25_True");
    {
        auto store = Open(file, {.reset = true});
        EXPECT_FALSE(store->Has("Item_Items/Cash"));
        store->SetString("Item_Items/Gems", "1_False");
    }
    // Opened without the reset option: the old value must stay gone, and the one written after the
    // reset must still be there.
    auto store = Open(file);
    EXPECT_FALSE(store->Has("Item_Items/Cash"));
    EXPECT_EQ(store->GetString("Item_Items/Gems"), "1_False");
    EXPECT_THAT(errors, IsEmpty());
}

struct BadFile {
    const char* name;
    // Runs once the parent folder exists, and must leave a closed file at the path, because its
    // bytes are read straight afterwards.
    std::function<void(const std::filesystem::path&)> make;
};

TEST_F(SqliteKeyValueStoreTest, ABadFileIsMovedAsideUntouchedAndAFreshStoreStarts) {
    const std::vector<BadFile> cases = {
        {"garbage bytes", [](const auto& path) { WriteBytes(path, RandomBytes(8192)); }},
        {"short text", [](const auto& path) { WriteBytes(path, "this is not a save\n"); }},
        {"another program's database",
         [](const auto& path) {
             SqliteDatabase(path).Execute(
                 "CREATE TABLE scores (name TEXT, points INTEGER);"
                 "INSERT INTO scores VALUES ('ana', 3)");
         }},
        {"the save table beside another",
         [](const auto& path) {
             // The save table itself is valid here; the extra table alone must be enough for the
             // file to be refused.
             WriteSave(path, 1);
             SqliteDatabase(path).Execute("CREATE TABLE extra (x)");
         }},
        {"a table of the same name with other columns",
         [](const auto& path) {
             SqliteDatabase(path).Execute("CREATE TABLE entries (key TEXT, value BLOB)");
         }},
        {"a save with a scrambled page",
         [](const auto& path) {
             WriteSave(path, 60);
             std::string bytes = ReadBytes(path);
             // Overwrites bytes 20480 to 24575, the sixth page, and keeps the length and the
             // header in the first page, so a look at the start of the file would not find the
             // damage.
             bytes.replace(5 * 4096, 4096, RandomBytes(4096));
             WriteBytes(path, bytes);
         }},
        {"a truncated save",
         [](const auto& path) {
             WriteSave(path, 60);
             // Keeps 12388 bytes: three whole pages and 100 bytes of the fourth.
             WriteBytes(path, ReadBytes(path).substr(0, 3 * 4096 + 100));
         }},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(cases[index].name);
        // A folder for each case keeps its moved file apart from those of the other cases.
        const std::filesystem::path place = folder() / std::to_string(index) / "save.db";
        std::filesystem::create_directories(place.parent_path());
        cases[index].make(place);
        const std::string original = ReadBytes(place);
        // Drops the error of the previous case, so that exactly one is expected below.
        errors.clear();

        auto store = Open(place);
        // Copied, because the second Open below writes to the same report.
        const std::filesystem::path aside = report.movedAside;
        EXPECT_EQ(aside.parent_path(), place.parent_path());
        EXPECT_THAT(aside.filename().string(),
                    MatchesRegex(R"(save\.db\.damaged-[0-9]{8}-[0-9]{6})"));
        EXPECT_EQ(ReadBytes(aside), original);
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(place.string()), HasSubstr("moved it to"),
                                              HasSubstr(aside.string()), Not(HasSubstr("\n")))));

        // WriteSave stores this key, so finding it would mean that part of the bad file had been
        // carried over.
        EXPECT_FALSE(store->Has("Key 0"));
        store->SetString("Item_Items/Cash", "5_True");
        store.reset();
        EXPECT_EQ(Open(place)->GetString("Item_Items/Cash"), "5_True");
        EXPECT_TRUE(report.movedAside.empty());
        // Still the one error from the first opening: the fresh store must reopen without
        // complaint.
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(SqliteKeyValueStoreTest, TheLogFilesOfABadFileGoWithIt) {
    WriteBytes(file, RandomBytes(4096));
    // SQLite finds these files by the database's name plus a suffix, so left behind they would be
    // taken for the new database's own.
    WriteBytes(folder() / "save.db-wal", "old log");
    WriteBytes(folder() / "save.db-shm", "old index");
    auto store = Open(file);
    // The paths below are built from this one, so the test stops here if nothing was moved.
    ASSERT_FALSE(report.movedAside.empty());
    EXPECT_EQ(ReadBytes(report.movedAside.string() + "-wal"), "old log");
    EXPECT_EQ(ReadBytes(report.movedAside.string() + "-shm"), "old index");
}

TEST_F(SqliteKeyValueStoreTest, EachBadFileKeepsItsOwnCopy) {
    WriteBytes(file, "first");
    Open(file);
    const std::filesystem::path first = report.movedAside;
    // Both openings can fall within the same second, so a name made from the time alone could
    // repeat and cost the first copy.
    WriteBytes(file, "second");
    Open(file);
    ASSERT_NE(report.movedAside, first);
    EXPECT_EQ(ReadBytes(first), "first");
    EXPECT_EQ(ReadBytes(report.movedAside), "second");
    EXPECT_EQ(errors.size(), 2u);
}

// A log left by a killed run whose database was then deleted (a player clearing the save by
// hand) must not bring the old values back into the new file, nor corrupt it.
TEST_F(SqliteKeyValueStoreTest, ALogWithoutItsDatabaseIsNotReplayed) {
    const std::filesystem::path wal = folder() / "save.db-wal";
    {
        auto store = Open(file);
        store->SetString("Item_Items/Cash", "99_True");
        // Copied while the store is open, since SQLite normally folds the log into the database
        // and deletes it when the last connection closes.
        std::filesystem::copy_file(wal, folder() / "kept-wal");
    }
    std::filesystem::remove(file);
    std::filesystem::rename(folder() / "kept-wal", wal);

    auto store = Open(file);
    EXPECT_FALSE(store->Has("Item_Items/Cash"));
    store->SetString("Item_Items/Gems", "1_True");
    store.reset();
    // Checked over a plain connection after the store has closed, so the verdict is SQLite's own
    // on the finished file.
    EXPECT_EQ(SqliteDatabase(file).QueryText("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Open(file)->GetString("Item_Items/Gems"), "1_True");
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace engine
