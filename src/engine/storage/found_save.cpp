#include "engine/storage/found_save.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <system_error>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/storage/database.h"
#include "engine/storage/save_folder.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view wal = SaveCopies::journals[0], rollback = SaveCopies::journals[1];

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored));
}

// The bytes of a file, none where there is none; a file that is there but cannot be read, as for want of descriptors,
// is no missing one.
std::string BytesOf(const fs::path& file) {
    if (!Exists(file)) return "";
    auto bytes = ReadFile(file);
    if (!bytes) throw DatabaseError(fmt::format("{} cannot be read: {}", file.string(), std::strerror(errno)), false);
    return std::move(*bytes);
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

FoundSave::FoundSave(const SaveFolder& folder, Stores& stores) : stores(stores) {
    const fs::path file = folder.Path() / SaveFolder::fileName;
    CheckReachable(folder);
    if (!Exists(folder.Saved())) {
        opened.whole = true;
        return;
    }
    try {
        ClearCopysJournals(folder);
        opened.lock = LockSave(folder.Saved(), file);
        Read(folder);
    } catch (const std::system_error& error) {
        LogError("The save {} cannot be opened: {}", file.string(), error.what());
        throw SaveUnreachable(file, "", SaveUnreachable::Cause::Unreadable);
    } catch (const DatabaseError& error) {
        // Only a file whose bytes are proven wrong is set aside; any other trouble leaves it as it was found.
        if (!error.damaged) {
            LogError("The save {} cannot be opened: {}", file.string(), error.what());
            throw SaveUnreachable(file, "", CauseOf(error));
        }
        LogError("The save {} cannot be read: {}", file.string(), error.what());
        stores = {};
        opened = {.lock = std::move(opened.lock), .whole = true};
        bytes.clear();
        journal = {};
        foreignJournal.reset();
        damaged = true;
        KeepDamaged(folder);
    }
}

FoundSave::~FoundSave() = default;

OpenedSave FoundSave::TakeOpened() {
    return std::move(opened);
}

bool FoundSave::WasMended() const {
    return foreignJournal || std::ranges::any_of(stores, [](const Store& store) { return store.Mended(); });
}

// Before anything else, so that a save left to another user is neither read as damaged nor moved. A folder that may
// not be written holds no save of this user's unless one is in it.
void FoundSave::CheckReachable(const SaveFolder& folder) const {
    const fs::path home = folder.At(".");
    std::error_code ignored;
    if (!fs::is_directory(home, ignored)) return;
    if (IsRefused(home, R_OK | X_OK)) throw SaveUnreachable(folder.Home(), OwnerOf(home));
    if (!IsFileOrFree(folder.Saved()))
        throw SaveUnreachable(folder.Path() / SaveFolder::fileName, "", SaveUnreachable::Cause::NotAFile);
    for (const std::string_view suffix : {std::string_view(), wal, rollback}) {
        const fs::path path = WithSuffix(folder.Saved(), suffix);
        if (!Exists(path)) continue;
        if (IsRefused(path, R_OK | W_OK)) throw SaveUnreachable(folder.Shown(path), OwnerOf(path));
        if (IsRefused(home, W_OK)) throw SaveUnreachable(folder.Home(), OwnerOf(home));
    }
}

// A whole save that took a copy's name, and was cut short before it could clear the copy's journals from beside it.
void FoundSave::ClearCopysJournals(const SaveFolder& folder) const {
    for (const std::string_view suffix : SaveCopies::journals) {
        if (!SaveCopies::IsCopysJournal(folder.Saved(), suffix)) continue;
        const fs::path path = WithSuffix(folder.Saved(), suffix);
        LogWarning("{} is kept with a copy of the save already, so it goes", folder.Shown(path).string());
        fs::remove(path);
    }
}

void FoundSave::Read(const SaveFolder& folder) {
    using Access = Database::Access;
    const fs::path saved = folder.Saved();
    // SQLite would take an empty file for a new one, and delete its journal.
    if (std::error_code ignored; fs::is_empty(saved, ignored)) throw DatabaseError("the file is empty", true);
    bytes = BytesOf(saved);
    // Neither read nor written, as the game's other files are when something else stands at their names.
    if (folder.JournalNotAFile()) {
        Database alone(saved, Access::Frozen);
        ReadThrough(alone);
        return;
    }
    // A journal is checked before SQLite may take it in; one that belongs to another file is set aside.
    for (const std::string_view suffix : SaveCopies::journals) {
        const fs::path path = WithSuffix(saved, suffix);
        std::string found = BytesOf(path);
        if (found.empty()) continue;
        bool foreign = false;
        try {
            foreign = IsJournalForeign(folder, suffix);
        } catch (const DatabaseError& error) {
            LogWarning("{} cannot be checked: {}", folder.Shown(path).string(), error.what());
        }
        // The copy as found keeps the WAL, or the journal that is set aside.
        if (foreign || suffix == wal) journal = {std::string(suffix), std::move(found)};
        if (!foreign) continue;
        Database alone(saved, Access::Frozen);
        ReadThrough(alone);
        foreignJournal = path;
        LogWarning("{} belongs to another file, so the save is read without it", folder.Shown(path).string());
        return;
    }
    try {
        auto writable = std::make_unique<Database>(saved, Access::ReadWrite);
        ReadThrough(*writable);
        opened.connection = std::move(writable);
        opened.journal = IdentityOf(WithSuffix(saved, wal));
    } catch (const DatabaseError& error) {
        if (error.damaged) throw;
        Database readable(saved, Exists(WithSuffix(saved, wal)) ? Access::ReadOnly : Access::Frozen);
        ReadThrough(readable);
    }
}

// A WAL names no database, so it shows that it is another file's by what taking it in would do: break the file, or
// lose keys, which the store never deletes. A rollback journal cannot be a WAL file's own; beside a file that keeps
// one, SQLite rolls it back as it should.
bool FoundSave::IsJournalForeign(const SaveFolder& folder, std::string_view suffix) const {
    using Access = Database::Access;
    if (suffix == rollback) return IsInWalMode(bytes);
    const std::optional<Keys> alone = KeysOf(folder.Saved(), Access::Frozen);
    if (!alone || alone->empty()) return false; // The journal may be all that is left.
    const std::optional<Keys> together = KeysOf(folder.Saved(), Access::ReadOnly);
    return !together || !std::ranges::includes(*together, *alone);
}

void FoundSave::ReadThrough(Database& source) {
    source.ReadAll([this](int store, std::string key, Store::Value value) {
        if (store < 0 || store >= std::ssize(stores)) return;
        stores[store].Restore(std::move(key), std::move(value));
    });
}

// Kept where it stands, so that the game as found is never out of the folder; a new one takes its place only whole.
void FoundSave::KeepDamaged(const SaveFolder& folder) const {
    const auto copy = SaveCopies(folder.Saved(), "damaged", folder.Home()).KeepInPlace();
    if (copy) LogWarning("The damaged save is kept as {}", folder.Shown(*copy).string());
}

bool FoundSave::MayMend(const SaveFolder& folder) {
    if (!WasMended() || kept || bytes.empty()) return true;
    if (--framesToCopy > 0) return false;
    const auto copy = SaveCopies(folder.Saved(), "before-mending", folder.Home()).Keep(bytes, journal);
    waitsForRoom = !copy;
    framesToCopy = copy ? 0 : framesBetweenCopies;
    if (!copy) return false;
    kept = folder.Shown(*copy);
    LogWarning("The save as it was found is kept as {}", kept->string());
    bytes.clear();
    journal = {};
    return true;
}

void FoundSave::BeforeWritingIntoIt() {
    if (!foreignJournal || foreignJournalGone) return;
    if (!kept) throw std::runtime_error("the save as it was found cannot be kept");
    std::error_code error;
    if (!fs::remove(*foreignJournal, error) && error)
        throw fs::filesystem_error("cannot set aside", *foreignJournal, error);
    foreignJournalGone = true;
}

} // namespace engine
