#pragma once

#include <sys/types.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/save_copies.h"
#include "engine/storage/store.h"

namespace engine {

class Database;

// Another copy of the game has the folder, or the save in it through a link from another folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The save is there but cannot be opened, as when a start with sudo left it to root. Not being able to open a save is
// not its being damaged: nothing is moved, made or written.
class SaveUnreachable : public std::runtime_error {
public:
    enum class Cause {
        Shut,       // This user may not read or write it.
        NotAFile,   // A pipe, a device or a folder stands at its name.
        InUse,      // Another program holds it locked.
        Unreadable, // The system would not read it.
    };

    SaveUnreachable(const std::filesystem::path& path, std::string owner, Cause cause = Cause::Shut);

    const std::filesystem::path path; // The file or folder at fault.
    const std::string owner;          // The name of the user that it belongs to; empty when it is the player's own.
    const Cause cause;
};

// Why writes are failing, or the mending waits.
enum class SaveFault {
    None,
    Disk,         // The disk may be full or read-only.
    Folder,       // The folder cannot be made or opened.
    PathTooLong,  // The folder's path is longer than the system takes.
    NewerSave,    // The file's table is of a shape that this version cannot write to, as a newer one may make.
    InUse,        // Another program holds the file locked.
    NotAFile,     // Something that is not a file stands at the name of the save's journal.
    NoRoomToMend, // Play is saved, but there is no room for the copy that must come before any mending.
};

// The save and the preferences of one data folder, kept in memory and in one SQLite file. While it lives, Saves() and
// Preferences() are its stores. No fault of the disk or of the file stops the game.
class SaveFile {
public:
    static constexpr const char* fileName = "save.db";
    static constexpr int framesBetweenRetries = 120;

    // Throws FolderInUse when another copy of the game has the folder or the save, and SaveUnreachable.
    explicit SaveFile(const std::filesystem::path& folder);
    // Tries once more to write what is pending.
    ~SaveFile();

    // Commits; while writes are failing, only now and then.
    void EndFrame();
    // Writes all changes in one transaction. After a failure they stay pending.
    bool Commit();

    // A file was found that could not be read, so the stores began empty.
    bool WasDamaged() const { return wasDamaged; }
    // Something in a readable save had to be mended or set aside: a value of the stores (Store::NoteMended) or a
    // journal of another file. Before the file is written again, it is kept as it was found, byte for byte, as
    // "save.db.before-mending-N", with its journal beside it as "save.db.before-mending-N-wal" or "-journal".
    bool WasMended() const;
    // Where that copy is, once it has been made.
    const std::optional<std::filesystem::path>& KeptAsFound() const { return kept; }
    // Where the save is kept that another program put in this one's place while the game ran, once it is set aside;
    // the game's own goes on as "save.db".
    const std::optional<std::filesystem::path>& SetAsideIncoming() const { return incoming; }
    bool IsFailing() const { return failing; }
    SaveFault Fault() const;
    // The file that the fault concerns, for the faults that concern one.
    const std::filesystem::path& FaultPath() const { return irregular; }

private:
    friend Store& Saves();
    friend Store& Preferences();
    friend const SaveFile& OpenSave();
    friend void UseScratchSave();
    friend void AfterCommit(std::function<void()> action);

    // Where a file of the folder is reached: through the folder's descriptor, so that the name is short.
    std::filesystem::path At(std::string_view name) const { return reach / name; }
    std::filesystem::path Saved() const { return At(target.filename().string()); }
    std::filesystem::path Home() const { return target.parent_path(); }
    std::filesystem::path Shown(const std::filesystem::path& reached) const { return Home() / reached.filename(); }

    void CheckReachable() const;
    void LockSave();
    void Read();
    void ReadThrough(Database& source);
    bool IsJournalForeign(std::string_view suffix);
    bool ClearAwayDamage();
    bool KeepAsFound();
    bool IsReplaced() const;
    void SetAsideReplacement();
    void NoteOwnJournal();
    void Connect();
    bool WriteChanges();

    // What was found at the start, for the copy that keeps it.
    struct Found {
        std::string bytes;
        Journal journal;
    };
    using Identity = std::pair<dev_t, ino_t>;

    const std::filesystem::path folder;
    const std::filesystem::path file; // As the player knows it, for what is said.
    const Descriptor folderLock;
    const std::filesystem::path target; // The file itself: another when "save.db" is a link.
    const Descriptor homeFolder;        // The folder of the target, where its journals and copies stand.
    const std::filesystem::path reach;
    std::optional<Descriptor> saveLock; // Held on the file itself, whichever folder leads to it.
    std::unique_ptr<Database> database; // Dropped after a failure, so that the next try starts afresh.
    std::optional<Identity>
        ownJournal; // The WAL that this run writes, to tell it from one that came with another file.
    std::array<Store, 2> stores;
    std::vector<std::function<void()>> afterCommit;
    Found found;
    std::optional<std::filesystem::path> kept;
    std::optional<std::filesystem::path> incoming;
    std::filesystem::path irregular; // A journal's name at which something other than a file stands.
    bool wasDamaged = false;
    bool damageInTheWay = false; // The damaged file could not be moved yet, and must not be written to.
    std::optional<std::filesystem::path> foreignJournal; // Of another file: the save must not take it in.
    bool setAside = false;
    bool failing = false;
    bool noRoomToMend = false;
    SaveFault fault = SaveFault::None;
    bool scratch = false;
    int framesToRetry = 0;
    int framesToCopy = 0; // Before the copy that must come before mending is tried again.
};

// For tools. The stores go on as they are, but nothing that is saved from now on reaches the disk.
void UseScratchSave();

// The save file that is open, for those who tell the player how it stands.
const SaveFile& OpenSave();

} // namespace engine
