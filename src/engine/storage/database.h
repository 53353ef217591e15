#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/storage/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged, int code = 0)
        : std::runtime_error(message), damaged(damaged), code(code) {}

    bool damaged; // The file's content is at fault, not the disk.
    int code;     // SQLite's primary result code.
};

// One connection to an SQLite file of values by store and key. Every operation throws DatabaseError when it fails.
class Database {
public:
    enum class Access {
        Create,
        ReadWrite,
        ReadOnly, // Takes no lock, but needs a journal beside the file or the right to create one.
        Frozen,   // Reads the file alone and ignores any journal.
    };

    using Visitor = std::function<void(int store, std::string key, Store::Value value)>;

    // A statement waits up to two seconds for another program's lock, such as a reader's, before it fails as busy.
    Database(const std::string& file, Access access);

    // How long a statement waits for another program's lock before it fails as busy.
    void WaitWhenBusy(std::chrono::milliseconds time);

    // Checks the file's structure first.
    void ReadAll(const Visitor& visit);

    void Begin() { Run("BEGIN IMMEDIATE"); }
    // No value deletes the key, as only tools that damage a save do. Columns that another version of the game added are
    // left as they are.
    void Write(int store, const std::string& key, const Store::Value* value);
    void Commit();
    // Leaves the WAL as it is when the connection closes, rather than taking it into the file and removing it.
    void KeepJournalOnClose();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    Statement Prepare(const char* sql);
    void Run(const char* sql);
    int Check(int result);

    std::unique_ptr<sqlite3, Closer> connection;
    Statement put;
    Statement erase;
};

} // namespace engine
