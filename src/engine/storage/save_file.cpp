#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <set>
#include <utility>

#include "engine/assets/assets.h"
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

constexpr const char* journalSuffixes[] = {"-wal", "-journal"};

fs::path JournalOf(const fs::path& file, std::string_view suffix = "-wal") {
    return file.string() + std::string(suffix);
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

// Thrown when the folder of the save cannot be made.
class FolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool IsDiskFault(const std::error_code& error) {
    return error == std::errc::no_space_on_device || error == std::errc::read_only_file_system ||
           error.value() == EDQUOT;
}

void MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) return;
    if (IsDiskFault(error)) throw fs::filesystem_error("cannot make the folder", folder, error);
    throw FolderError(fmt::format("cannot make or open the folder {}: {}", folder.string(), error.message()));
}

// Made under another name, so that a save without our table can only be a damaged one.
void CreateEmpty(const fs::path& file) {
    MakeFolder(file.parent_path());
    const fs::path draft = file.string() + ".new";
    for (const fs::path& leftover : {draft, JournalOf(draft), JournalOf(file)}) fs::remove(leftover);
    Database(draft, Database::Access::Create);
    fs::rename(draft, file);
    SyncFolder(file.parent_path());
}

std::string OwnerOf(const struct stat& info) {
    if (info.st_uid == geteuid()) return "";
    const passwd* account = getpwuid(info.st_uid);
    return account ? account->pw_name : std::to_string(info.st_uid);
}

// Only a refusal counts; a read-only disk, say, shows when the first write fails.
bool IsShut(const fs::path& path, int access) {
    return faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

// Before anything else, so that a save left to another user is neither read as damaged nor moved. A folder that may
// not be written holds no save of this user's unless one is in it.
void CheckReachable(const fs::path& folder, const fs::path& file) {
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return;
    if (IsShut(folder, R_OK | X_OK)) throw SaveUnreachable(folder, OwnerOf(info));
    const struct stat folderInfo = info;
    for (const fs::path& path : {file, JournalOf(file, journalSuffixes[0]), JournalOf(file, journalSuffixes[1])}) {
        if (lstat(path.c_str(), &info) != 0) continue;
        if (IsShut(path, R_OK | W_OK)) throw SaveUnreachable(path, OwnerOf(info));
        if (IsShut(folder, W_OK)) throw SaveUnreachable(folder, OwnerOf(folderInfo));
    }
}

// A name beside the file that no other file has, with room for a journal beside it.
fs::path FreeName(const fs::path& file, std::string_view what) {
    for (int number = 1;; ++number) {
        const fs::path name = fmt::format("{}.{}-{}", file.string(), what, number);
        if (!Exists(name) && !Exists(JournalOf(name, journalSuffixes[0])) &&
            !Exists(JournalOf(name, journalSuffixes[1])))
            return name;
    }
}

bool IsInWalMode(const std::string& bytes) {
    constexpr std::size_t writeVersion = 18, readVersion = 19;
    return bytes.size() > readVersion && bytes[writeVersion] == 2 && bytes[readVersion] == 2;
}

using Keys = std::set<std::pair<int, std::string>>;

// The keys of the file read so, or nothing when it is damaged. Any other fault is thrown.
std::optional<Keys> KeysOf(const fs::path& file, Database::Access access) {
    Keys keys;
    try {
        Database(file, access).ReadAll([&](int store, std::string key, Store::Value) {
            keys.emplace(store, std::move(key));
        });
    } catch (const DatabaseError& error) {
        if (!error.damaged) throw;
        return std::nullopt;
    }
    return keys;
}

} // namespace

SaveUnreachable::SaveUnreachable(const fs::path& path, std::string owner)
    : std::runtime_error(owner.empty()
                             ? fmt::format("The save cannot be opened: {} may not be read and written", path.string())
                             : fmt::format("The save cannot be opened: {} belongs to {}", path.string(), owner)),
      path(path),
      owner(std::move(owner)) {}

SaveFile::SaveFile(const fs::path& folder) : file(folder / fileName), folderLock(Created(folder), O_RDONLY) {
    if (flock(folderLock.number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw FolderInUse(fmt::format("The game is already running on {}", folder.string()));
    CheckReachable(folder, file);
    try {
        if (Exists(file)) Read();
    } catch (const DatabaseError& error) {
        LogError("The save {} cannot be read: {}", file.string(), error.what());
        stores = {};
        found = {};
        foreignJournal.reset();
        wasDamaged = damageInTheWay = true;
        ClearAwayDamage();
    }
    current = this;
}

SaveFile::~SaveFile() {
    WriteChanges();
    if (current == this) current = nullptr;
}

bool SaveFile::WasMended() const {
    return foreignJournal || setAside || std::ranges::any_of(stores, [](const Store& store) { return store.Mended(); });
}

void SaveFile::Read() {
    using Access = Database::Access;
    // SQLite would take an empty file for a new one, and delete its journal.
    if (std::error_code ignored; fs::is_empty(file, ignored)) throw DatabaseError("the file is empty", true);
    found.bytes = ReadFile(file).value_or("");
    // A journal is checked before SQLite may take it in; one that belongs to another file is set aside.
    for (const char* suffix : journalSuffixes) {
        const std::string journal = ReadFile(JournalOf(file, suffix)).value_or("");
        bool foreign = false;
        try {
            foreign = !journal.empty() && IsJournalForeign(suffix, journal);
        } catch (const DatabaseError& error) {
            LogWarning("{} cannot be checked: {}", JournalOf(file, suffix).string(), error.what());
        }
        // The copy as found keeps the WAL, or the journal that is set aside.
        if (!journal.empty() && (foreign || suffix == journalSuffixes[0])) {
            found.journalSuffix = suffix;
            found.journal = journal;
        }
        if (!foreign) continue;
        Database alone(file, Access::Frozen);
        ReadThrough(alone);
        foreignJournal = JournalOf(file, suffix);
        LogWarning("{} belongs to another file, so the save is read without it", JournalOf(file, suffix).string());
        return;
    }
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

// Whether the file with the journal taken in fails its checks, or loses keys, while the file alone passes them. A WAL
// file names no database, and the game never deletes a key, so this is how a journal shows that it is another
// file's; a file in WAL mode has no rollback journal of its own.
bool SaveFile::IsJournalForeign(const std::string& suffix, const std::string& bytes) {
    using Access = Database::Access;
    const std::optional<Keys> alone = KeysOf(file, Access::Frozen);
    if (!alone || alone->empty()) return false; // The journal may be all that is left.
    std::optional<Keys> together;
    if (suffix == journalSuffixes[0]) {
        together = KeysOf(file, Access::ReadOnly);
    } else if (IsInWalMode(found.bytes)) {
        return true;
    } else {
        // Rolled back on a copy, since rolling back writes into the file.
        const fs::path trial = FreeName(file, "checking");
        if (ReplaceFile(trial, found.bytes) && ReplaceFile(JournalOf(trial, suffix), bytes))
            together = KeysOf(trial, Access::ReadWrite);
        std::error_code ignored;
        for (const fs::path& leftover : {trial, JournalOf(trial, suffix), JournalOf(trial)})
            fs::remove(leftover, ignored);
    }
    return !together || !std::ranges::includes(*together, *alone);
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
    for (const char* suffix : journalSuffixes) {
        std::error_code ignored; // There may be no journal.
        fs::rename(JournalOf(file, suffix), JournalOf(*aside, suffix), ignored);
    }
    LogWarning("The damaged save is kept as {}", aside->string());
    damageInTheWay = false;
    return true;
}

bool SaveFile::KeepAsFound() {
    if (kept || found.bytes.empty()) return true;
    const fs::path copy = FreeName(file, "before-mending");
    if (!found.journal.empty() && !ReplaceFile(JournalOf(copy, found.journalSuffix), found.journal)) return false;
    if (!ReplaceFile(copy, found.bytes)) return false;
    LogWarning("The save as it was found is kept as {}", copy.string());
    kept = copy;
    found = {};
    return true;
}

void SaveFile::Connect() {
    if (damageInTheWay && Exists(file) && !ClearAwayDamage()) throw std::runtime_error("a damaged save is in the way");
    damageInTheWay = false;
    if (foreignJournal) {
        if (!KeepAsFound()) throw std::runtime_error("the save as it was found cannot be kept");
        std::error_code error;
        if (!fs::remove(*foreignJournal, error) && error)
            throw fs::filesystem_error("cannot set aside", *foreignJournal, error);
        foreignJournal.reset();
        setAside = true;
    }
    if (!Exists(file)) {
        CreateEmpty(file);
        for (Store& store : stores)
            for (const auto& [key, value] : store.values) store.changed.insert(key);
    }
    database = std::make_unique<Database>(file, Database::Access::ReadWrite);
}

bool SaveFile::WriteChanges() {
    if (scratch) return true;
    for (Store& store : stores) store.ApplyRepairs();
    const bool unchanged = std::ranges::all_of(stores, [](const Store& store) { return store.changed.empty(); });
    if (unchanged && !foreignJournal) return true;
    try {
        if (WasMended() && !KeepAsFound()) throw std::runtime_error("the save as it was found cannot be kept");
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
        const auto* refusal = dynamic_cast<const DatabaseError*>(&error);
        // The file was read, so a statement of ours that it refuses meets a table that is not of our making.
        const bool newer = refusal && (refusal->code == SQLITE_ERROR || refusal->code == SQLITE_CONSTRAINT ||
                                       refusal->code == SQLITE_MISMATCH || refusal->code == SQLITE_SCHEMA);
        fault = newer                                      ? SaveFault::NewerSave
                : dynamic_cast<const FolderError*>(&error) ? SaveFault::Folder
                                                           : SaveFault::Disk;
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
