#pragma once
// The save store on disk: one SQLite file with one table of text keys and text values. Each
// write is its own transaction, committed and synced before it returns, in write-ahead-log mode,
// so a process killed at any moment leaves every committed value readable and nothing
// half-written. Statements are compiled once, at opening; keys and values are always bound as
// parameters, never spliced into SQL. A failing read or write is logged and the game goes on (a
// read then answers its fallback).

#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Storage/KeyValueStoreFile.h"
#include "Engine/Storage/SqliteDatabase.h"

#include <filesystem>
#include <initializer_list>
#include <memory>

namespace engine {

class SqliteKeyValueStore final : public KeyValueStore {
public:
    /// Opens the store in `file`, creating its folders and the file when absent. A file that is
    /// not a database, fails SQLite's quick check or holds other tables is renamed to
    /// `<name>.damaged-<YYYYMMDD-HHMMSS>` (with its -wal and -shm files), one error line is
    /// logged, `report.movedAside` is set and a fresh store is started. Throws
    /// std::runtime_error (SqliteError among them) when no store can be kept at that place,
    /// as when the file or its -wal or -shm companion is there but is not a regular file (a
    /// folder, a FIFO, a device), which is then never read.
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::filesystem::path& file,
                                                     const KeyValueStoreOpenOptions& options,
                                                     KeyValueStoreOpenReport& report);

    bool Has(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    void SetFloat(std::string_view key, float value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    /// Nothing is ever pending: every write was synced to the log when it committed.
    void Flush() override {}

private:
    SqliteKeyValueStore(std::filesystem::path file, std::unique_ptr<SqliteDatabase> database);

    /// Looks `key` up and hands its text (valid only during the call) to `use`; false when the
    /// key is absent or the read failed.
    template <typename Use>
    bool Find(std::string_view key, Use&& use) const;
    /// Runs a write statement with `parameters` bound in order.
    void Write(SqliteStatement& statement, std::initializer_list<std::string_view> parameters);

    std::filesystem::path file_;
    std::unique_ptr<SqliteDatabase> database_;
    // After the database: statements are finalised before the connection closes.
    mutable SqliteStatement get_;
    SqliteStatement set_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
};

}  // namespace engine
