#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/found_save.h"

namespace engine {

class SaveFolder;

// Why writes are failing, or the mending waits.
enum class SaveFault {
    None,
    Disk,          // The disk may be full or read-only.
    Folder,        // The folder cannot be made or opened.
    PathTooLong,   // The folder's path is longer than the system takes.
    NewerSave,     // The file's table is of a shape that this version cannot write to, as a newer one may make.
    InUse,         // Another program holds the file locked.
    NotAFile,      // Something that is not a file stands at the name of the save's journal.
    NoRoomToMend,  // Play is saved, but there is no room for the copy that must come before any mending.
    Replaced,      // Another save took this one's place, and there is no room to write this run's game beside it yet.
    HeldByAnother, // Another program, or another copy of the game, holds the folder or the save at the folder's path.
};

// The save while the game runs: writes what each frame changed, tries again while that fails, and notices when what
// stands at the save's path is no longer what this run opened. Then it writes the whole game anew beside what came,
// keeps that as a copy, and only then puts the game in its place: at no moment is there no whole save at the name.
class SaveWriter {
public:
    static constexpr int framesBetweenRetries = 120;
    static constexpr int framesBetweenLooks = 120; // For a save or a folder replaced while nothing is written.
    static constexpr int framesBusyAtMost = 120;   // A save held by a reader is waited for so long in play.

    SaveWriter(std::unique_ptr<SaveFolder> folder, Stores& stores, FoundSave& found);
    ~SaveWriter();

    // Writes what is pending now, waiting a moment for another program's lock, and looks whether the save or its
    // folder was replaced first, even where nothing changed. Gives whether all of this run's game is on disk.
    bool WriteNow();
    // At the end of each frame: writes what the frame changed, looking now and then, and while writes fail only as
    // often as they are tried again. Gives whether it wrote all, or nothing when it did not try.
    std::optional<bool> EndFrame();
    // For tools: nothing reaches the disk from now on.
    void Discard() { discarding = true; }

    bool IsFailing() const { return failure.has_value(); }
    SaveFault Fault() const { return failure ? failure->fault : SaveFault::None; }
    const std::filesystem::path& FaultPath() const { return failure ? failure->path : none; }
    const std::optional<std::filesystem::path>& SetAsideIncoming() const { return incoming; }

private:
    enum class Moment { Frame, Look, Now };

    bool Write(Moment moment);
    void Look();
    void Reopen();
    bool IsReplaced() const;
    void WriteWholeNext(std::string kind);
    void CheckJournalNames() const;
    void WriteChanges(Moment moment);
    void Connect();
    void WriteWhole();
    void MakeDraft(const std::filesystem::path& draft) const;
    void RemoveOwnJournal();
    bool Failed(const std::exception& error, Moment moment);

    const std::filesystem::path file;   // As the player knows it, for what is said.
    std::unique_ptr<SaveFolder> folder; // None when it could not be opened again.
    Stores& stores;
    FoundSave& found;
    std::unique_ptr<Database> database;     // Dropped after a failure, so that the next try starts afresh.
    std::unique_ptr<Descriptor> lock;       // Held on the file that this run writes: the one found, or its own.
    std::optional<FileIdentity> ownJournal; // The WAL that this run writes, to tell it from one that came.
    std::optional<std::filesystem::path> incoming;

    // What the save is doing now. Its target is the file at the name, which this run writes into; or, where that is
    // not this run's (there was none, it was damaged, another program put it there, the folder itself went), the
    // game is written whole and put in its place, and what stood there is kept as a copy of the kind `keepAs`. Apart
    // from that, writes may be failing, and why; and for tools, nothing reaches the disk at all.
    enum class Target { Changes, Whole } target;
    std::string keepAs;
    bool asFound; // The file at the name is still the one that the start found.
    struct Failure {
        SaveFault fault;
        std::filesystem::path path; // The file that the fault concerns, for the faults that concern one.
    };
    std::optional<Failure> failure;
    bool discarding = false;
    int framesToRetry = 0, framesToLook = framesBetweenLooks, framesBusy = 0;

    static inline const std::filesystem::path none;
};

} // namespace engine
