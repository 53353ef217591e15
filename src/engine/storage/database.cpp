#include "engine/storage/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cctype>
#include <cstring>

namespace engine {
namespace {

// SQLite's own file systems resolve every link in a name and refuse a result of over 512 bytes, so that a save folder
// nested deep could not be opened at all. These take a full name as given: the save names its files through the
// descriptor of its folder, which is short however long the folder's path is.
class AsGiven {
public:
    AsGiven(const char* base, const char* name) : system(*sqlite3_vfs_find(base)), base(sqlite3_vfs_find(base)) {
        system.zName = name;
        system.xFullPathname = FullName;
        sqlite3_vfs_register(&system, 0);
    }

private:
    static int FullName(sqlite3_vfs* system, const char* name, int size, char* out) {
        // SQLite hands back the file system that it was given: the first member of one of these.
        const sqlite3_vfs* base = reinterpret_cast<const AsGiven*>(system)->base;
        if (name[0] != '/') return base->xFullPathname(system, name, size, out);
        if (std::strlen(name) >= static_cast<std::size_t>(size)) return SQLITE_CANTOPEN;
        std::strcpy(out, name);
        return SQLITE_OK;
    }

    sqlite3_vfs system;
    sqlite3_vfs* const base; // Whose calls these make, but for the full name.
};

std::string UriOf(const std::string& file, Database::Access access) {
    static const AsGiven locking("unix", "as-given"), lockless("unix-none", "as-given-none");
    constexpr const char* options[] = {"mode=rwc&vfs=as-given", "mode=rw&vfs=as-given", "mode=ro&vfs=as-given-none",
                                       "immutable=1&vfs=as-given"};
    std::string uri = "file:";
    for (const unsigned char letter : file)
        uri += std::isalnum(letter) ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    return uri + "?" + options[static_cast<int>(access)];
}

// In UTF-8 whatever the file's own encoding is, which may be UTF-16.
std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

std::string BytesAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : "";
}

Store::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT: return sqlite3_column_double(row, column);
        case SQLITE_BLOB: return BytesAt(row, column);
        default: return TextAt(row, column);
    }
}

void Bind(sqlite3_stmt* statement, int position, const std::string& text) {
    sqlite3_bind_text(statement, position, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Bind(sqlite3_stmt* statement, int position, std::int64_t number) {
    sqlite3_bind_int64(statement, position, number);
}

void Bind(sqlite3_stmt* statement, int position, double number) {
    sqlite3_bind_double(statement, position, number);
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& file, Access access) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(UriOf(file, access).c_str(), &opened,
                                       SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection.reset(opened);
    Check(result);
    // Until something has been committed, closing leaves the file as it was found, in case it is damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    WaitWhenBusy(std::chrono::seconds(2));
    // With the file to itself SQLite needs no shared-memory file, so a save still opens on a full disk.
    Run("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL");
    if (access == Access::Create) {
        Run("CREATE TABLE entries (store INTEGER, key TEXT, value, PRIMARY KEY (store, key)) WITHOUT ROWID;"
            "PRAGMA journal_mode = WAL");
    }
}

void Database::ReadAll(const Visitor& visit) {
    const Statement verdict = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(verdict.get()));
    if (const std::string fault = TextAt(verdict.get(), 0); fault != "ok") throw DatabaseError(fault, true);

    const Statement rows = Prepare("SELECT store, key, value FROM entries");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW)
        visit(sqlite3_column_int(rows.get(), 0), TextAt(rows.get(), 1), ValueAt(rows.get(), 2));
}

void Database::Write(int store, const std::string& key, const Store::Value* value) {
    if (!put) {
        put = Prepare(
            "INSERT INTO entries (store, key, value) VALUES (?, ?, ?) "
            "ON CONFLICT DO UPDATE SET value = excluded.value");
    }
    if (!erase) erase = Prepare("DELETE FROM entries WHERE store = ? AND key = ?");
    sqlite3_stmt* statement = value ? put.get() : erase.get();
    Bind(statement, 1, std::int64_t{store});
    Bind(statement, 2, key);
    if (value) std::visit([&](const auto& content) { Bind(statement, 3, content); }, *value);
    Check(sqlite3_step(statement));
    sqlite3_reset(statement);
}

void Database::Commit() {
    Run("COMMIT");
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::WaitWhenBusy(std::chrono::milliseconds time) {
    sqlite3_busy_timeout(connection.get(), static_cast<int>(time.count()));
}

void Database::KeepJournalOnClose() {
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

Database::Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void Database::Run(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

int Database::Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are fixed, so a plain error means that the file lacks our table.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(connection.get()), damaged, result & 0xFF);
}

} // namespace engine
