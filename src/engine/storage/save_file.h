#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/store.h"

namespace engine {

class Database;

class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The save and the preferences of one data folder, kept in memory and in one SQLite file. While it lives, Saves() and
// Preferences() are its stores. No fault of the disk or of the file stops the game.
class SaveFile {
public:
    static constexpr const char* fileName = "save.db";
    static constexpr int framesBetweenRetries = 120;

    // Throws FolderInUse when another copy of the game has the folder.
    explicit SaveFile(const std::filesystem::path& folder);
    // Tries once more to write what is pending.
    ~SaveFile();

    // Commits; while writes are failing, only now and then.
    void EndFrame();
    // Writes all changes in one transaction. After a failure they stay pending.
    bool Commit();

    // A file was found that could not be read, so the stores began empty.
    bool WasDamaged() const { return wasDamaged; }
    bool IsFailing() const { return failing; }

private:
    friend Store& Saves();
    friend Store& Preferences();
    friend void UseScratchSave();
    friend void AfterCommit(std::function<void()> action);

    void Read();
    void ReadThrough(Database& source);
    bool ClearAwayDamage();
    void Connect();
    bool WriteChanges();

    const std::filesystem::path file;
    const Descriptor folderLock;
    std::unique_ptr<Database> database; // Dropped after a failure, so that the next try starts afresh.
    std::array<Store, 2> stores;
    std::vector<std::function<void()>> afterCommit;
    bool wasDamaged = false;
    bool damageInTheWay = false; // The damaged file could not be moved yet, and must not be written to.
    bool failing = false;
    bool scratch = false;
    int framesToRetry = 0;
};

// For tools. The stores go on as they are, but nothing that is saved from now on reaches the disk.
void UseScratchSave();

} // namespace engine
