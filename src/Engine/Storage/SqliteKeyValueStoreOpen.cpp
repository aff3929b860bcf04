// Opening the store: checking that the file is a sound save, moving a bad one aside, and setting
// up the connection for crash-safe writes.

#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/SqliteKeyValueStore.h"

#include <fmt/format.h>

#include <array>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) "
    "WITHOUT ROWID";

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// The companions SQLite keeps next to the database in write-ahead-log mode.
constexpr std::array<const char*, 2> kCompanionSuffixes = {"-wal", "-shm"};

// The columns of our one table as SQLite describes them: name, type, not null, primary key.
bool HasTheEntriesTable(SqliteDatabase& database) {
    SqliteStatement columns = database.Prepare(
        "SELECT name, type, \"notnull\", pk FROM pragma_table_info('entries') ORDER BY cid");
    constexpr std::array<std::array<std::string_view, 4>, 2> expected = {{
        {"key", "TEXT", "1", "1"},
        {"value", "TEXT", "1", "0"},
    }};
    for (const auto& column : expected) {
        if (!columns.Step())
            return false;
        for (int field = 0; field < 4; ++field) {
            if (columns.ColumnText(field) != column[field])
                return false;
        }
    }
    return !columns.Step();
}

std::string_view FileKindName(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::directory:
            return "a folder";
        case std::filesystem::file_type::fifo:
            return "a FIFO";
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block:
            return "a device";
        case std::filesystem::file_type::socket:
            return "a socket";
        default:
            return "something else";
    }
}

// Only a regular file (or a link to one) can hold a save: reading a FIFO blocks until another
// program writes to it, and a folder or a device is no save to move aside. Absent is fine.
// `which` names the file in the message: "it", "its -wal file".
void RefuseOddFile(const std::filesystem::path& file, const std::string& which) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw std::runtime_error(which + " is " + std::string(FileKindName(status.type())) +
                                 ", not a regular file");
    }
}

// SQLite's report of a failed check may run over several lines (a banner, then one line per
// problem): one line of it, short enough to read.
std::string OneLine(std::string_view report) {
    std::string joined;
    bool lineEnded = false;
    for (const char c : report) {
        if (c == '\n' || c == '\r') {
            lineEnded = true;
            continue;
        }
        if (lineEnded && !joined.empty())
            joined += "; ";
        lineEnded = false;
        joined += c;
    }
    return Excerpt(joined, 160);
}

// SQLite is never handed a file that does not even start like one of its own: it would take the
// log files beside it for its own too, and delete them when it closes.
std::string FindForeignHeader(const std::filesystem::path& file) {
    constexpr std::string_view kHeader("SQLite format 3\0", 16);
    std::ifstream stream(file, std::ios::binary);
    char header[kHeader.size()] = {};
    stream.read(header, sizeof header);
    // Absent and empty files are new saves; one that cannot be read is left for SQLite to judge.
    if (stream.gcount() == 0)
        return {};
    if (std::string_view(header, static_cast<std::size_t>(stream.gcount())) != kHeader)
        return "not an SQLite database";
    return {};
}

// Why the file is not a usable save, or empty when it is one (or is new and empty). Reads only,
// so a foreign file is left exactly as it was found.
std::string FindDamage(SqliteDatabase& database) {
    const std::string check = database.QueryText("PRAGMA quick_check");
    if (check != "ok")
        return "integrity check: " + OneLine(check);
    const std::string objects = database.QueryText("SELECT count(*) FROM sqlite_schema");
    if (objects == "0")
        return {};
    // The table is WITHOUT ROWID, so it needs no separate index: it is the only object.
    if (objects != "1" || !HasTheEntriesTable(database))
        return "it holds other tables than the save's";
    return {};
}

void SetUp(SqliteDatabase& database, const KeyValueStoreOpenOptions& options) {
    if (database.QueryText("PRAGMA journal_mode = WAL") != "wal")
        LogWarning("save: the write-ahead log is not available; using a rollback journal");
    // FULL, not NORMAL: with the write-ahead log, NORMAL already keeps every commit through a
    // killed process (the log's pages sit in the system's cache), but it can lose the last
    // commits to a power cut or a system crash. The game flushes after every write, so each
    // write must be durable when it returns. FULL gives that with one sync of the log per commit;
    // NORMAL would leave Flush to checkpoint (a sync of the log, a write and a sync of the
    // database), more work for the same promise.
    database.Execute("PRAGMA synchronous = FULL");
    database.Execute(kCreateTable);
    if (options.reset)
        database.Execute("DELETE FROM entries");
}

// The file opened and set up when it is a sound save or a new one; otherwise null, with why in
// `damage`. Throws SqliteError when the place is at fault rather than the file.
std::unique_ptr<SqliteDatabase> OpenSound(const std::filesystem::path& file,
                                          const KeyValueStoreOpenOptions& options,
                                          std::string& damage) {
    damage = FindForeignHeader(file);
    if (!damage.empty())
        return nullptr;
    try {
        auto database = std::make_unique<SqliteDatabase>(file);
        database->Execute("PRAGMA busy_timeout = 1000");
        damage = FindDamage(*database);
        if (damage.empty()) {
            SetUp(*database, options);
            return database;
        }
    } catch (const SqliteError& error) {
        if (!error.MeansDamagedFile())
            throw;
        damage = error.what();
    }
    return nullptr;
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string(text, length);
}

// Renames the file and its companions to a name that says when it was found damaged; two in the
// same second get a counter. A companion that cannot be moved stays behind, and SQLite discards
// it beside the new, empty file.
std::filesystem::path MoveAside(const std::filesystem::path& file, const std::string& damage) {
    const std::filesystem::path stamped = WithSuffix(file, ".damaged-" + LocalTimeStamp());
    std::filesystem::path aside = stamped;
    std::error_code error;
    for (int counter = 2; std::filesystem::exists(aside, error); ++counter)
        aside = WithSuffix(stamped, fmt::format("-{}", counter));
    std::filesystem::rename(file, aside, error);
    if (error)
        throw std::runtime_error(damage + "; cannot move it aside: " + error.message());
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = WithSuffix(file, suffix);
        if (std::filesystem::exists(companion, error))
            std::filesystem::rename(companion, WithSuffix(aside, suffix), error);
    }
    return aside;
}

}  // namespace

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(
    const std::filesystem::path& file, const KeyValueStoreOpenOptions& options,
    KeyValueStoreOpenReport& report) {
    std::error_code error;
    if (file.has_parent_path() && !std::filesystem::create_directories(file.parent_path(), error) &&
        error) {
        throw std::runtime_error("cannot create the folder " + file.parent_path().string() + ": " +
                                 error.message());
    }
    RefuseOddFile(file, "it");
    for (const char* suffix : kCompanionSuffixes)
        RefuseOddFile(WithSuffix(file, suffix), std::string("its ") + suffix + " file");
    // The second pass opens the fresh file that replaced a damaged one.
    for (bool fresh = false;; fresh = true) {
        std::string damage;
        if (auto database = OpenSound(file, options, damage))
            return std::unique_ptr<SqliteKeyValueStore>(
                new SqliteKeyValueStore(file, std::move(database)));
        if (fresh)
            throw std::runtime_error("a new file is not usable: " + damage);
        report.movedAside = MoveAside(file, damage);
        LogError("save: {} is damaged or not a save ({}); moved it to {} and started a fresh save",
                 file.string(), damage, report.movedAside.string());
    }
}

}  // namespace engine
