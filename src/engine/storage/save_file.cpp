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

// The folder as its descriptor names it, which is short however deep the folder is; its path where there is no such
// name, or the folder could not be opened.
fs::path ReachOf(const Descriptor& folder, const fs::path& path) {
    const fs::path reach = fmt::format("/proc/self/fd/{}", folder.number);
    std::error_code ignored;
    return folder.number >= 0 && fs::is_directory(reach, ignored) ? reach : path;
}

// Where the save's file really is, since SQLite opens no link: its own folder and name, or those of the file that
// "save.db" leads to. Its journals and copies stand beside it.
fs::path TargetOf(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(file, error)) return file;
    const fs::path target = fs::canonical(file, error);
    return error ? file : target;
}

constexpr std::string_view wal = SaveCopies::journals[0], rollback = SaveCopies::journals[1];

fs::path JournalOf(const fs::path& file, std::string_view suffix = wal) {
    return file.string() + std::string(suffix);
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

// Thrown when the folder of the save cannot be made, or when something in it stands in the way of a write.
class WriteRefused : public std::runtime_error {
public:
    WriteRefused(SaveFault fault, const std::string& message) : std::runtime_error(message), fault(fault) {}

    const SaveFault fault;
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
    const auto fault = error == std::errc::filename_too_long ? SaveFault::PathTooLong : SaveFault::Folder;
    throw WriteRefused(fault, fmt::format("cannot make or open the folder {}: {}", folder.string(), error.message()));
}

// Made under another name, so that a save without our table can only be a damaged one.
void CreateEmpty(const fs::path& file, const fs::path& folder) {
    MakeFolder(folder);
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

// Only a refusal of permission counts. A read-only disk or an immutable file, which refuse for their own reasons,
// show when the first write fails, and the save is read as on any disk.
bool IsShut(const fs::path& path, int access) {
    return faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) != 0 && errno == EACCES;
}

bool IsRegular(const fs::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode);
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

std::optional<std::pair<dev_t, ino_t>> IdentityOf(const fs::path& file) {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) return std::nullopt;
    return std::pair(info.st_dev, info.st_ino);
}

SaveFault FaultOf(const std::runtime_error& error) {
    if (const auto* refused = dynamic_cast<const WriteRefused*>(&error)) return refused->fault;
    const auto* refusal = dynamic_cast<const DatabaseError*>(&error);
    switch (refusal ? refusal->code : SQLITE_IOERR) {
        // The file was read, so a statement of ours that it refuses meets a table that is not of our making.
        case SQLITE_ERROR:
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH:
        case SQLITE_SCHEMA: return SaveFault::NewerSave;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SaveFault::InUse;
        default: return SaveFault::Disk;
    }
}

SaveUnreachable::Cause CauseOf(const DatabaseError& error) {
    using enum SaveUnreachable::Cause;
    switch (error.code) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return InUse;
        case SQLITE_PERM:
        case SQLITE_AUTH: return Shut;
        default: return Unreadable;
    }
}

std::string SentenceFor(const fs::path& path, const std::string& owner, SaveUnreachable::Cause cause) {
    switch (cause) {
        case SaveUnreachable::Cause::NotAFile: return fmt::format("{} is not a regular file", path.string());
        case SaveUnreachable::Cause::InUse: return fmt::format("{} is held by another program", path.string());
        case SaveUnreachable::Cause::Unreadable: return fmt::format("{} would not be read", path.string());
        default:
            if (owner.empty()) return fmt::format("{} may not be read and written", path.string());
            return fmt::format("{} belongs to {}", path.string(), owner);
    }
}

} // namespace

SaveUnreachable::SaveUnreachable(const fs::path& path, std::string owner, Cause cause)
    : std::runtime_error("The save cannot be opened: " + SentenceFor(path, owner, cause)),
      path(path),
      owner(std::move(owner)),
      cause(cause) {}

SaveFile::SaveFile(const fs::path& folder)
    : folder(folder),
      file(folder / fileName),
      folderLock(Created(folder), O_RDONLY | O_DIRECTORY),
      target(TargetOf(file)),
      homeFolder(Home(), O_RDONLY | O_DIRECTORY),
      reach(ReachOf(homeFolder, Home())) {
    if (flock(folderLock.number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw FolderInUse(fmt::format("The game is already running on {}", folder.string()));
    CheckReachable();
    if (Exists(Saved())) LockSave();
    try {
        if (Exists(Saved())) Read();
    } catch (const DatabaseError& error) {
        // Only a file whose bytes are proven wrong is set aside; any other trouble leaves it as it was found.
        if (!error.damaged) {
            LogError("The save {} cannot be opened: {}", file.string(), error.what());
            throw SaveUnreachable(file, "", CauseOf(error));
        }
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

SaveFault SaveFile::Fault() const {
    if (failing) return fault;
    return noRoomToMend ? SaveFault::NoRoomToMend : SaveFault::None;
}

// Before anything else, so that a save left to another user is neither read as damaged nor moved. A folder that may
// not be written holds no save of this user's unless one is in it.
void SaveFile::CheckReachable() const {
    struct stat info {};
    if (stat(reach.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return;
    if (IsShut(reach, R_OK | X_OK)) throw SaveUnreachable(Home(), OwnerOf(info));
    if (!IsRegular(Saved())) throw SaveUnreachable(file, "", SaveUnreachable::Cause::NotAFile);
    const struct stat folderInfo = info;
    for (const std::string_view suffix : {std::string_view(), wal, rollback}) {
        const fs::path path = JournalOf(Saved(), suffix);
        if (lstat(path.c_str(), &info) != 0) continue;
        if (IsShut(path, R_OK | W_OK)) throw SaveUnreachable(Shown(path), OwnerOf(info));
        if (IsShut(reach, W_OK)) throw SaveUnreachable(Home(), OwnerOf(folderInfo));
    }
}

// A lock on the file, not only on its folder: a save reached from another folder, through a link, is still one game.
void SaveFile::LockSave() {
    saveLock.emplace(Saved(), O_RDONLY);
    if (flock(saveLock->number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw FolderInUse(fmt::format("The game is already running on {}, through another folder", file.string()));
}

void SaveFile::Read() {
    using Access = Database::Access;
    // SQLite would take an empty file for a new one, and delete its journal.
    if (std::error_code ignored; fs::is_empty(Saved(), ignored)) throw DatabaseError("the file is empty", true);
    found.bytes = ReadFile(Saved()).value_or("");
    for (const std::string_view suffix : {wal, rollback}) {
        // Neither read nor written, as the game's other files are when something else stands at their names.
        if (!IsRegular(JournalOf(Saved(), suffix))) irregular = Shown(JournalOf(Saved(), suffix));
    }
    if (!irregular.empty()) {
        Database alone(Saved(), Access::Frozen);
        ReadThrough(alone);
        return;
    }
    // A journal is checked before SQLite may take it in; one that belongs to another file is set aside.
    for (const std::string_view suffix : {wal, rollback}) {
        std::string journal = ReadFile(JournalOf(Saved(), suffix)).value_or("");
        if (journal.empty()) continue;
        bool foreign = false;
        try {
            foreign = IsJournalForeign(suffix);
        } catch (const DatabaseError& error) {
            LogWarning("{} cannot be checked: {}", JournalOf(file, suffix).string(), error.what());
        }
        // The copy as found keeps the WAL, or the journal that is set aside.
        if (foreign || suffix == wal) found.journal = {std::string(suffix), std::move(journal)};
        if (!foreign) continue;
        Database alone(Saved(), Access::Frozen);
        ReadThrough(alone);
        foreignJournal = JournalOf(Saved(), suffix);
        LogWarning("{} belongs to another file, so the save is read without it", JournalOf(file, suffix).string());
        return;
    }
    try {
        auto writable = std::make_unique<Database>(Saved(), Access::ReadWrite);
        ReadThrough(*writable);
        database = std::move(writable);
        NoteOwnJournal();
    } catch (const DatabaseError& error) {
        if (error.damaged) throw;
        Database readable(Saved(), Exists(JournalOf(Saved())) ? Access::ReadOnly : Access::Frozen);
        ReadThrough(readable);
    }
}

// A WAL names no database, so it shows that it is another file's by what taking it in would do: break the file, or
// lose keys, which the store never deletes. A rollback journal cannot be a WAL file's own; beside a file that keeps
// one, SQLite rolls it back as it should.
bool SaveFile::IsJournalForeign(std::string_view suffix) {
    using Access = Database::Access;
    if (suffix == rollback) return IsInWalMode(found.bytes);
    const std::optional<Keys> alone = KeysOf(Saved(), Access::Frozen);
    if (!alone || alone->empty()) return false; // The journal may be all that is left.
    const std::optional<Keys> together = KeysOf(Saved(), Access::ReadOnly);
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
    saveLock.reset();
    const auto aside = SaveCopies(Saved(), "damaged").Take();
    if (!aside) return false;
    LogWarning("The damaged save is kept as {}", Shown(*aside).string());
    damageInTheWay = false;
    return true;
}

bool SaveFile::KeepAsFound() {
    if (kept || found.bytes.empty()) return true;
    const auto copy = SaveCopies(Saved(), "before-mending").Keep(found.bytes, found.journal);
    if (!copy) return false;
    kept = Shown(*copy);
    LogWarning("The save as it was found is kept as {}", kept->string());
    found = {};
    return true;
}

// Another program, such as a sync tool or a backup restored, put a file at the save's name while the game ran.
bool SaveFile::IsReplaced() const {
    struct stat ours {};
    if (!saveLock || fstat(saveLock->number, &ours) != 0) return false;
    const auto now = IdentityOf(Saved());
    return now ? *now != Identity(ours.st_dev, ours.st_ino) : errno == ENOENT;
}

// Keeps the file that came as a copy, and writes the whole of this run's game anew in its place: the stores hold all
// of it. This run's WAL goes, lest it be rolled into the newcomer; one that came with it goes along with it.
void SaveFile::SetAsideReplacement() {
    if (database) database->KeepJournalOnClose();
    database.reset();
    if (ownJournal && IdentityOf(JournalOf(Saved())) == ownJournal) fs::remove(JournalOf(Saved()));
    ownJournal.reset();
    saveLock.reset();
    if (Exists(Saved())) {
        const auto copy = SaveCopies(Saved(), "incoming").Take();
        if (!copy) throw std::runtime_error("the file put in the save's place cannot be set aside");
        incoming = Shown(*copy);
        LogWarning("Another program put a save in place of this one; it is kept as {}", incoming->string());
    }
    for (Store& store : stores)
        for (const auto& [key, value] : store.values) store.changed.insert(key);
}

void SaveFile::NoteOwnJournal() {
    ownJournal = IdentityOf(JournalOf(Saved()));
}

void SaveFile::Connect() {
    if (damageInTheWay && Exists(Saved()) && !ClearAwayDamage())
        throw std::runtime_error("a damaged save is in the way");
    damageInTheWay = false;
    for (const std::string_view suffix : {wal, rollback}) {
        if (!IsRegular(JournalOf(Saved(), suffix))) {
            irregular = Shown(JournalOf(Saved(), suffix));
            throw WriteRefused(SaveFault::NotAFile, irregular.string() + " is not a regular file");
        }
    }
    if (foreignJournal) {
        if (!kept) throw std::runtime_error("the save as it was found cannot be kept");
        std::error_code error;
        if (!fs::remove(*foreignJournal, error) && error)
            throw fs::filesystem_error("cannot set aside", *foreignJournal, error);
        foreignJournal.reset();
        setAside = true;
    }
    if (!Exists(Saved())) {
        CreateEmpty(Saved(), Home());
        for (Store& store : stores)
            for (const auto& [key, value] : store.values) store.changed.insert(key);
    }
    if (!saveLock) LockSave();
    database = std::make_unique<Database>(Saved(), Database::Access::ReadWrite);
}

bool SaveFile::WriteChanges() {
    if (scratch) return true;
    // Nothing mended is written before the file as found is safe; play is written all the same.
    bool mayMend = !WasMended() || kept;
    if (!mayMend && --framesToCopy <= 0) {
        mayMend = KeepAsFound();
        noRoomToMend = !mayMend;
        framesToCopy = mayMend ? 0 : framesBetweenRetries;
    }
    if (mayMend)
        for (Store& store : stores) store.ApplyRepairs();
    const bool unchanged = std::ranges::all_of(stores, [](const Store& store) { return store.changed.empty(); });
    if (unchanged && !foreignJournal) return true;
    try {
        if (IsReplaced()) SetAsideReplacement();
        if (!database) Connect();
        database->Begin();
        for (int index = 0; index < std::ssize(stores); ++index) {
            for (const std::string& key : stores[index].changed)
                database->Write(index, key, &stores[index].values.at(key));
        }
        database->Commit();
        NoteOwnJournal();
    } catch (const std::runtime_error& error) {
        database.reset();
        fault = FaultOf(error);
        if (!failing) LogError("Could not write the save {}: {}", file.string(), error.what());
        return false;
    }
    irregular.clear();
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

const SaveFile& OpenSave() {
    return Current();
}

void UseScratchSave() {
    Current().Commit();
    Current().scratch = true;
}

void AfterCommit(std::function<void()> action) {
    Current().afterCommit.push_back(std::move(action));
}

} // namespace engine
