#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/storage/found_save.h"
#include "engine/storage/save_folder.h"
#include "engine/storage/save_writer.h"
#include "engine/storage/store.h"

namespace engine {

// The save and the preferences of one data folder, kept in memory and in one SQLite file. While it lives, Saves() and
// Preferences() are its stores. No fault of the disk or of the file stops the game. The start reads and judges the
// file as it finds it (FoundSave); from then on the running save writes it (SaveWriter).
class SaveFile {
public:
    static constexpr const char* fileName = SaveFolder::fileName;
    static constexpr int framesBetweenRetries = SaveWriter::framesBetweenRetries;

    // Throws FolderInUse when another copy of the game has the folder or the save, and SaveUnreachable.
    explicit SaveFile(const std::filesystem::path& folder);
    // Writes nothing: what is still pending is written by a Commit, whose answer someone hears.
    ~SaveFile();

    // At the end of each frame: commits; while writes are failing, only now and then.
    void EndFrame();
    // Writes all changes in one transaction, waiting a moment for a program that reads the save, and looks first
    // whether the save was replaced. After a failure they stay pending. The last write of a run is one of these.
    bool Commit();

    // A file was found that could not be read, so the stores began empty.
    bool WasDamaged() const { return found.WasDamaged(); }
    // Something in a readable save had to be mended or set aside: a value of the stores (Store::NoteMended) or a
    // journal of another file. Before the file is written again, it is kept as it was found, byte for byte, as
    // "save.db.before-mending-N", with its journal beside it as "save.db.before-mending-N-wal" or "-journal".
    bool WasMended() const { return found.WasMended(); }
    // Where that copy is, once it has been made.
    const std::optional<std::filesystem::path>& KeptAsFound() const { return found.KeptAsFound(); }
    // Where the save is kept that another program put in this one's place while the game ran; the game's own goes on
    // as "save.db".
    const std::optional<std::filesystem::path>& SetAsideIncoming() const { return writer.SetAsideIncoming(); }
    bool IsFailing() const { return writer.IsFailing(); }
    SaveFault Fault() const;
    // The file that the fault concerns, for the faults that concern one.
    const std::filesystem::path& FaultPath() const { return writer.FaultPath(); }

private:
    friend Store& Saves();
    friend Store& Preferences();
    friend const SaveFile& OpenSave();
    friend void UseScratchSave();
    friend void AfterCommit(std::function<void()> action);

    explicit SaveFile(std::unique_ptr<SaveFolder> folder);
    bool Written(bool all);

    Stores stores;
    FoundSave found;
    SaveWriter writer;
    std::vector<std::function<void()>> afterCommit;
};

// For tools. The stores go on as they are, but nothing that is saved from now on reaches the disk.
void UseScratchSave();

// The save file that is open, for those who tell the player how it stands.
const SaveFile& OpenSave();

} // namespace engine
