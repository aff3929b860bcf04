#pragma once
// A thin owner of one SQLite connection and its compiled statements, so that the store above it
// never handles raw handles or result codes. SQLite's own header stays in the .cpp.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// A failed SQLite call. The message is SQLite's own text, prefixed with what was being done.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message);

    /// True when the file itself is at fault (not a database, corrupt), as opposed to the
    /// place it lives in (missing folder, no permission, locked, disk full).
    bool MeansDamagedFile() const;

private:
    int code_;
};

/// One compiled statement, kept for the connection's life.
class SqliteStatement {
public:
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    /// Binds text to the 1-based `parameter` without copying it: the text must stay alive until
    /// Reset. Throws SqliteError.
    void BindText(int parameter, std::string_view text);
    /// Runs to the next row: true when a row is ready, false when the statement is done.
    /// Throws SqliteError (the statement then needs a Reset before it runs again).
    bool Step();
    /// The text of `column` in the current row, valid until the next Step or Reset.
    std::string_view ColumnText(int column) const;
    /// Makes the statement ready to run again and forgets its bindings.
    void Reset() noexcept;

private:
    friend class SqliteDatabase;
    SqliteStatement(sqlite3_stmt* statement, sqlite3* connection)
        : statement_(statement), connection_(connection) {}

    sqlite3_stmt* statement_;
    sqlite3* connection_;
};

/// One open connection to one database file. Statements prepared from it must be destroyed
/// before it; closing waits for any that are not.
class SqliteDatabase {
public:
    /// Opens the file for reading and writing, creating it when absent. Throws SqliteError when
    /// it cannot be opened, or can be opened only for reading.
    explicit SqliteDatabase(const std::filesystem::path& file);
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase();

    /// Runs one or more statements that return no rows. Throws SqliteError.
    void Execute(const std::string& sql);
    /// The first column of the first row of `sql`'s result (a pragma's answer, a count), empty
    /// when there is no row. Throws SqliteError.
    std::string QueryText(std::string_view sql);
    /// Compiles `sql` once, for repeated use. Throws SqliteError.
    SqliteStatement Prepare(std::string_view sql);

private:
    sqlite3* connection_ = nullptr;
};

}  // namespace engine
