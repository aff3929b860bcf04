/*
 * Serves key lookups and writes by running four SQL statements compiled in the constructor. Values
 * travel as text: the getters go through Find and the setters through Write, with the functions in
 * engine::stored converting numbers. Both paths wrap the statement in a StatementRun, so its
 * bindings are gone before the caller's text can die. SqliteError stops in these two functions and
 * becomes a log line.
 */
#include "Engine/Storage/SqliteKeyValueStore.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/StoredNumbers.h"

namespace engine {

namespace {

// Leaves a statement ready for its next use however this one ends.
class StatementRun {
public:
    explicit StatementRun(SqliteStatement& statement) : statement_(statement) {}
    StatementRun(const StatementRun&) = delete;
    StatementRun& operator=(const StatementRun&) = delete;
    ~StatementRun() { statement_.Reset(); }

private:
    SqliteStatement& statement_;
};

}  // namespace

// Members initialise in declaration order, so database_ is set before the statements are prepared
// from it. The entries table must already exist, which Open ensures through SetUp; otherwise
// Prepare throws SqliteError out of the constructor.
SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file,
                                         std::unique_ptr<SqliteDatabase> database)
    : file_(std::move(file)),
      database_(std::move(database)),
      get_(database_->Prepare("SELECT value FROM entries WHERE key = ?1")),
      set_(database_->Prepare("INSERT INTO entries (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT (key) DO UPDATE SET value = excluded.value")),
      delete_(database_->Prepare("DELETE FROM entries WHERE key = ?1")),
      deleteAll_(database_->Prepare("DELETE FROM entries")) {}

template <typename Use>
bool SqliteKeyValueStore::Find(std::string_view key, Use&& use) const {
    try {
        const StatementRun run(get_);
        get_.BindText(1, key);
        if (!get_.Step())
            return false;
        // Runs while the row is current: the text is gone once `run` resets the statement, so
        // `use` must copy or parse it here.
        use(get_.ColumnText(0));
        return true;
    } catch (const SqliteError& error) {
        LogError("save: cannot read {}: {}", file_.string(), error.what());
        return false;
    }
}

void SqliteKeyValueStore::Write(SqliteStatement& statement,
                                std::initializer_list<std::string_view> parameters) {
    try {
        const StatementRun run(statement);
        int index = 1;
        for (const std::string_view parameter : parameters)
            statement.BindText(index++, parameter);
        statement.Step();
    } catch (const SqliteError& error) {
        LogError("save: cannot write {}: {}", file_.string(), error.what());
    }
}

bool SqliteKeyValueStore::Has(std::string_view key) const {
    return Find(key, [](std::string_view) {});
}

std::string SqliteKeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    std::string value(fallback);
    Find(key, [&value](std::string_view text) { value.assign(text); });
    return value;
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    Write(set_, {key, value});
}

int SqliteKeyValueStore::GetInt(std::string_view key, int fallback) const {
    int value = fallback;
    // Text that is present but does not parse, such as "12abc", also gives the fallback.
    Find(key, [&](std::string_view text) { value = stored::ParseInt(text).value_or(fallback); });
    return value;
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    // The temporary text lives until this call ends, which is long enough because Write resets the
    // statement before returning.
    SetString(key, stored::ToText(value));
}

float SqliteKeyValueStore::GetFloat(std::string_view key, float fallback) const {
    float value = fallback;
    Find(key, [&](std::string_view text) { value = stored::ParseFloat(text).value_or(fallback); });
    return value;
}

void SqliteKeyValueStore::SetFloat(std::string_view key, float value) {
    SetString(key, stored::ToText(value));
}

void SqliteKeyValueStore::Delete(std::string_view key) {
    Write(delete_, {key});
}

void SqliteKeyValueStore::DeleteAll() {
    Write(deleteAll_, {});
}

}  // namespace engine
