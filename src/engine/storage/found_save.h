#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/storage/files.h"
#include "engine/storage/save_copies.h"
#include "engine/storage/store.h"

namespace engine {

class Database;
class SaveFolder;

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

using Stores = std::array<Store, 2>;

// What a start hands on to the writes that follow it.
struct OpenedSave {
    std::unique_ptr<Database> connection; // For writing into the file as found; none where it may not be.
    std::unique_ptr<Descriptor> lock;     // Held on the file as found.
    std::optional<FileIdentity> journal;  // The WAL that the connection writes.
    bool whole = false;                   // The game is to be written anew: there was no sound file.
};

// The save as the start found it: read into the stores and judged. Only a file whose bytes are proven wrong is
// damaged; what else in it must be mended is mended only once the file is kept as it was found, and a journal that
// belongs to another file is never taken in.
class FoundSave {
public:
    // Reads the save of the folder into the stores. Throws SaveUnreachable, and FolderInUse where something else
    // holds the save.
    FoundSave(const SaveFolder& folder, Stores& stores);
    ~FoundSave();

    // What the writes that follow take over; once.
    OpenedSave TakeOpened();

    // A file was found that could not be read, so the stores began empty.
    bool WasDamaged() const { return damaged; }
    // Something in a readable save had to be mended or set aside: a value of the stores (Store::NoteMended) or a
    // journal of another file.
    bool WasMended() const;
    const std::optional<std::filesystem::path>& KeptAsFound() const { return kept; }
    // Play is written, but mended values wait for the copy as found, for which there was no room.
    bool WaitsForRoom() const { return waitsForRoom; }

    // Before each write: keeps the file as found where something in it is to be mended, trying again now and then
    // where there is no room. Gives whether mended values may be written.
    bool MayMend(const SaveFolder& folder);
    // Before the first write into the file as found: the journal of another file goes, once the file is kept with it.
    void BeforeWritingIntoIt();
    // Whether that is still to be done, which is a write in itself.
    bool OwesWrite() const { return foreignJournal && !foreignJournalGone; }

private:
    static constexpr int framesBetweenCopies = 120;

    void CheckReachable(const SaveFolder& folder) const;
    void Read(const SaveFolder& folder);
    void ClearCopysJournals(const SaveFolder& folder) const;
    bool IsJournalForeign(const SaveFolder& folder, std::string_view suffix) const;
    void ReadThrough(Database& source);
    void KeepDamaged(const SaveFolder& folder) const;

    Stores& stores;
    OpenedSave opened;
    bool damaged = false;
    std::string bytes; // What was found, for the copy that keeps it.
    Journal journal;
    std::optional<std::filesystem::path> foreignJournal; // Read without, and removed once kept.
    bool foreignJournalGone = false;
    std::optional<std::filesystem::path> kept;
    bool waitsForRoom = false;
    int framesToCopy = 0;
};

} // namespace engine
