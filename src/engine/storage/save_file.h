#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/store.h"

namespace engine {

class Database;

class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// This user may not read or write the save, its journal or its folder, as when a start with sudo left them to root.
// Being unreadable is not being damaged: nothing is moved, made or written.
class SaveUnreachable : public std::runtime_error {
public:
    SaveUnreachable(const std::filesystem::path& path, std::string owner);

    const std::filesystem::path path; // The file or folder that is shut.
    const std::string owner;          // The name of the user that it belongs to; empty when it is the player's own.
};

// Why writes are failing.
enum class SaveFault {
    None,
    Disk,      // The disk may be full or read-only.
    Folder,    // The folder cannot be made or opened.
    NewerSave, // The file's table is of a shape that this version cannot write to, as a newer one may make.
};

// The save and the preferences of one data folder, kept in memory and in one SQLite file. While it lives, Saves() and
// Preferences() are its stores. No fault of the disk or of the file stops the game.
class SaveFile {
public:
    static constexpr const char* fileName = "save.db";
    static constexpr int framesBetweenRetries = 120;

    // Throws FolderInUse when another copy of the game has the folder, and SaveUnreachable.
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
    bool IsFailing() const { return failing; }
    SaveFault Fault() const { return failing ? fault : SaveFault::None; }

private:
    friend Store& Saves();
    friend Store& Preferences();
    friend void UseScratchSave();
    friend void AfterCommit(std::function<void()> action);

    void Read();
    void ReadThrough(Database& source);
    bool IsJournalForeign(const std::string& suffix, const std::string& bytes);
    bool ClearAwayDamage();
    bool KeepAsFound();
    void Connect();
    bool WriteChanges();

    // What was found at the start, for the copy that keeps it.
    struct Found {
        std::string bytes;
        std::string journalSuffix; // "-wal" or "-journal", when there was a journal.
        std::string journal;
    };

    const std::filesystem::path file;
    const Descriptor folderLock;
    std::unique_ptr<Database> database; // Dropped after a failure, so that the next try starts afresh.
    std::array<Store, 2> stores;
    std::vector<std::function<void()>> afterCommit;
    Found found;
    std::optional<std::filesystem::path> kept;
    bool wasDamaged = false;
    bool damageInTheWay = false; // The damaged file could not be moved yet, and must not be written to.
    std::optional<std::filesystem::path> foreignJournal; // Of another file: the save must not take it in.
    bool setAside = false;
    bool failing = false;
    SaveFault fault = SaveFault::None;
    bool scratch = false;
    int framesToRetry = 0;
};

// For tools. The stores go on as they are, but nothing that is saved from now on reaches the disk.
void UseScratchSave();

} // namespace engine
