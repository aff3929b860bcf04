/*
 * Wraps a SQLite connection and its prepared statements in owning objects, and turns failing codes
 * into SqliteError. A statement from Prepare is bound, stepped row by row, read through
 * ColumnText, and Reset before it is run again.
 */
#include "Engine/Storage/SqliteDatabase.h"

#include <sqlite3.h>

namespace engine {

namespace {

// The message describes the connection's latest call, so this must run before another one replaces
// it.
SqliteError ErrorOf(sqlite3* connection, int code, std::string_view doing) {
    return SqliteError(code, std::string(doing) + ": " + sqlite3_errmsg(connection));
}

}  // namespace

SqliteError::SqliteError(int code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

bool SqliteError::MeansDamagedFile() const {
    // Extended codes keep the primary one in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    const int primary = code_ & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::BindText(int parameter, std::string_view text) {
    // An empty view may have no data pointer, and SQLite reads a null pointer as NULL, not "".
    const char* bytes = text.empty() ? "" : text.data();
    // SQLITE_STATIC means the text is not copied: the caller must keep it alive until Reset or a
    // new binding. Parameters count from 1.
    const int code =
        sqlite3_bind_text64(statement_, parameter, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (code != SQLITE_OK)
        throw ErrorOf(connection_, code, "binding a parameter");
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    throw ErrorOf(connection_, code, sqlite3_sql(statement_));
}

// The view points into SQLite's memory and ends with the next Step or Reset, so copy what must
// last. NULL and an empty text both come out empty.
std::string_view SqliteStatement::ColumnText(int column) const {
    // The text first, then its length: asking for the text may convert the value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (text == nullptr)
        return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

void SqliteStatement::Reset() noexcept {
    // The result is ignored because it only repeats the error of the last step, which Step has
    // already thrown. Clearing the bindings then drops the pointers to the callers' text.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE;
    const int code = sqlite3_open_v2(file.c_str(), &connection_, flags, nullptr);
    if (code != SQLITE_OK) {
        // SQLite hands back a connection even when opening fails; it only carries the error.
        const SqliteError error = ErrorOf(connection_, code, "cannot open the file");
        // A constructor that throws gets no destructor call, so the connection is closed by hand,
        // after the message has been copied from it.
        sqlite3_close_v2(connection_);
        throw error;
    }
    // A file without write permission opens quietly for reading only; every save would fail.
    if (sqlite3_db_readonly(connection_, "main") == 1) {
        sqlite3_close_v2(connection_);
        throw SqliteError(SQLITE_READONLY, "cannot open the file: it is read-only");
    }
}

SqliteDatabase::~SqliteDatabase() {
    // With statements still open, close_v2 puts off the real closing until they are finalized.
    sqlite3_close_v2(connection_);
}

void SqliteDatabase::Execute(const std::string& sql) {
    const int code = sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        throw ErrorOf(connection_, code, sql);
}

std::string SqliteDatabase::QueryText(std::string_view sql) {
    SqliteStatement query = Prepare(sql);
    // The text is copied before `query` is finalized at the return. No row and a NULL value both
    // give an empty string.
    return query.Step() ? std::string(query.ColumnText(0)) : std::string();
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // The explicit length is needed because a view may lack a terminating zero. Only the first
    // statement in `sql` is compiled.
    const int code = sqlite3_prepare_v3(connection_, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK)
        throw ErrorOf(connection_, code, sql);
    // Blank text or a lone comment compiles without error to a null statement.
    if (statement == nullptr)
        throw SqliteError(SQLITE_MISUSE, std::string(sql) + ": holds no statement");
    return SqliteStatement(statement, connection_);
}

}  // namespace engine
