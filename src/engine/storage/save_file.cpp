#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cassert>
#include <cerrno>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/database.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

SaveFile* current = nullptr;

SaveFile& Current() {
    assert(current && "no save file is open");
    return *current;
}

const fs::path& Created(const fs::path& folder) {
    std::error_code ignored; // It shows when the first write fails.
    fs::create_directories(folder, ignored);
    return folder;
}

fs::path JournalOf(const fs::path& file) {
    return file.string() + "-wal";
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

// Made under another name, so that a save without our table can only be a damaged one.
void CreateEmpty(const fs::path& file) {
    fs::create_directories(file.parent_path());
    const fs::path draft = file.string() + ".new";
    for (const fs::path& leftover : {draft, JournalOf(draft), JournalOf(file)}) fs::remove(leftover);
    Database(draft, Database::Access::Create);
    fs::rename(draft, file);
    SyncFolder(file.parent_path());
}

} // namespace

SaveFile::SaveFile(const fs::path& folder) : file(folder / fileName), folderLock(Created(folder), O_RDONLY) {
    if (flock(folderLock.number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw FolderInUse(fmt::format("The game is already running on {}", folder.string()));
    try {
        if (Exists(file)) Read();
    } catch (const DatabaseError& error) {
        LogError("The save {} cannot be read: {}", file.string(), error.what());
        stores = {};
        wasDamaged = damageInTheWay = true;
        ClearAwayDamage();
    }
    current = this;
}

SaveFile::~SaveFile() {
    WriteChanges();
    if (current == this) current = nullptr;
}

void SaveFile::Read() {
    using Access = Database::Access;
    // SQLite would take an empty file for a new one, and delete its journal.
    if (std::error_code ignored; fs::is_empty(file, ignored)) throw DatabaseError("the file is empty", true);
    try {
        auto writable = std::make_unique<Database>(file, Access::ReadWrite);
        ReadThrough(*writable);
        database = std::move(writable);
    } catch (const DatabaseError& error) {
        if (error.damaged) throw;
        Database readable(file, Exists(JournalOf(file)) ? Access::ReadOnly : Access::Frozen);
        ReadThrough(readable);
    }
}

void SaveFile::ReadThrough(Database& source) {
    source.ReadAll([this](int store, std::string key, Store::Value value) {
        if (store < 0 || store >= std::ssize(stores)) return;
        auto& values = stores[store].values;
        values.insert_or_assign(values.end(), std::move(key), std::move(value));
    });
}

bool SaveFile::ClearAwayDamage() {
    const auto aside = MoveAside(file);
    if (!aside) return false;
    std::error_code ignored; // There may be no journal.
    fs::rename(JournalOf(file), JournalOf(*aside), ignored);
    LogWarning("The damaged save is kept as {}", aside->string());
    damageInTheWay = false;
    return true;
}

void SaveFile::Connect() {
    if (damageInTheWay && Exists(file) && !ClearAwayDamage()) throw std::runtime_error("a damaged save is in the way");
    damageInTheWay = false;
    if (!Exists(file)) {
        CreateEmpty(file);
        for (Store& store : stores)
            for (const auto& [key, value] : store.values) store.changed.insert(key);
    }
    database = std::make_unique<Database>(file, Database::Access::ReadWrite);
}

bool SaveFile::WriteChanges() {
    if (scratch) return true;
    if (std::ranges::all_of(stores, [](const Store& store) { return store.changed.empty(); })) return true;
    try {
        if (!database) Connect();
        database->Begin();
        for (int index = 0; index < std::ssize(stores); ++index) {
            for (const std::string& key : stores[index].changed) {
                const auto entry = stores[index].values.find(key);
                database->Write(index, key, entry == stores[index].values.end() ? nullptr : &entry->second);
            }
        }
        database->Commit();
    } catch (const std::runtime_error& error) {
        database.reset();
        if (!failing) LogError("Could not write the save {}: {}", file.string(), error.what());
        return false;
    }
    for (Store& store : stores) store.changed.clear();
    if (failing) LogInfo("The save is being written again");
    return true;
}

bool SaveFile::Commit() {
    failing = !WriteChanges();
    framesToRetry = failing ? framesBetweenRetries : 0;
    if (failing) return false;
    for (const auto& action : std::exchange(afterCommit, {})) action();
    return true;
}

void SaveFile::EndFrame() {
    if (--framesToRetry <= 0) Commit();
}

Store& Saves() {
    return Current().stores[0];
}

Store& Preferences() {
    return Current().stores[1];
}

void UseScratchSave() {
    Current().Commit();
    Current().scratch = true;
}

void AfterCommit(std::function<void()> action) {
    Current().afterCommit.push_back(std::move(action));
}

} // namespace engine
