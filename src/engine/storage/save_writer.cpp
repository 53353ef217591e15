#include "engine/storage/save_writer.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "engine/core/log.h"
#include "engine/storage/database.h"
#include "engine/storage/save_folder.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

using namespace std::chrono_literals;

constexpr std::string_view wal = SaveCopies::journals[0];
constexpr const char* incomingKind = "incoming";

// Thrown when something in the folder stands in the way of a write.
class WriteRefused : public std::runtime_error {
public:
    WriteRefused(SaveFault fault, const std::string& message, fs::path path = {})
        : std::runtime_error(message), fault(fault), path(std::move(path)) {}

    const SaveFault fault;
    const fs::path path;
};

bool IsDiskFault(const std::error_code& error) {
    return error == std::errc::no_space_on_device || error == std::errc::read_only_file_system ||
           error.value() == EDQUOT;
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored));
}

bool IsMissing(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() == fs::file_type::not_found;
}

void RemoveWithJournals(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    for (const std::string_view suffix : SaveCopies::journals) fs::remove(WithSuffix(file, suffix), ignored);
}

SaveFault FaultOf(const std::exception& error) {
    if (const auto* refused = dynamic_cast<const WriteRefused*>(&error)) return refused->fault;
    if (dynamic_cast<const FolderInUse*>(&error)) return SaveFault::HeldByAnother;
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

bool AnyChanged(const Stores& stores) {
    return std::ranges::any_of(stores, &Store::HasChanges);
}

} // namespace

SaveWriter::SaveWriter(std::unique_ptr<SaveFolder> opened, Stores& stores, FoundSave& found)
    : file(opened->Path() / SaveFolder::fileName), folder(std::move(opened)), stores(stores), found(found) {
    OpenedSave start = found.TakeOpened();
    database = std::move(start.connection);
    lock = std::move(start.lock);
    ownJournal = start.journal;
    target = start.whole ? Target::Whole : Target::Changes;
    keepAs = found.WasDamaged() ? "damaged" : incomingKind;
    asFound = !start.whole;
}

SaveWriter::~SaveWriter() = default;

bool SaveWriter::WriteNow() {
    return Write(Moment::Now);
}

std::optional<bool> SaveWriter::EndFrame() {
    const bool look = --framesToLook <= 0;
    if (look) framesToLook = framesBetweenLooks;
    if (--framesToRetry > 0) return std::nullopt;
    return Write(look ? Moment::Look : Moment::Frame);
}

bool SaveWriter::Write(Moment moment) {
    if (discarding) return true;
    // Nothing mended is written before the file as found is safe; play is written all the same.
    if (folder && found.MayMend(*folder))
        for (Store& store : stores) store.ApplyRepairs();
    try {
        if (moment != Moment::Frame || AnyChanged(stores)) Look();
        const bool gameToPlace = target == Target::Whole &&
                                 std::ranges::any_of(stores, [](const Store& store) { return !store.values.empty(); });
        if (AnyChanged(stores) || gameToPlace || (asFound && found.OwesWrite())) {
            CheckJournalNames();
            if (target == Target::Whole) {
                WriteWhole();
            } else {
                WriteChanges(moment);
            }
        }
    } catch (const std::exception& error) {
        return Failed(error, moment);
    }
    if (failure) LogInfo("The save is being written again");
    failure.reset();
    framesToRetry = framesBusy = 0;
    return true;
}

// Whether the folder and the file are still those that this run opened. A folder that left its path is never written
// to again: the game goes on in the one at the path.
void SaveWriter::Look() {
    if (!folder || !folder->StandsAtItsPath()) return Reopen();
    if (target == Target::Changes && IsReplaced()) {
        LogWarning("Another program put a file in place of the save {}", file.string());
        WriteWholeNext(incomingKind);
    }
}

void SaveWriter::Reopen() {
    if (folder && !folder->WhyNotMade())
        LogWarning("The save folder {} is not the one that the game opened; the game is saved there anew",
                   file.parent_path().string());
    WriteWholeNext(incomingKind);
    lock.reset();
    ownJournal.reset();
    folder.reset(); // Its lock too, which would keep this very run from the folder if it stood at the path again.
    auto reopened = std::make_unique<SaveFolder>(file.parent_path());
    if (const std::error_code error = reopened->WhyNotMade()) {
        if (IsDiskFault(error)) throw fs::filesystem_error("cannot make the folder", file.parent_path(), error);
        const auto fault = error == std::errc::filename_too_long ? SaveFault::PathTooLong : SaveFault::Folder;
        throw WriteRefused(
            fault, fmt::format("cannot make or open the folder {}: {}", file.parent_path().string(), error.message()));
    }
    folder = std::move(reopened);
}

// Another program, such as a sync tool or a backup restored, put a file at the save's name, or removed it.
bool SaveWriter::IsReplaced() const {
    const auto ours = lock ? lock->Identity() : std::nullopt;
    if (!ours) return false;
    const auto now = IdentityOf(folder->Saved());
    return now ? now != ours : IsMissing(folder->Saved());
}

// The connection goes without taking its WAL into whatever file now stands at the name.
void SaveWriter::WriteWholeNext(std::string kind) {
    if (database) database->KeepJournalOnClose();
    database.reset();
    target = Target::Whole;
    keepAs = std::move(kind);
}

void SaveWriter::CheckJournalNames() const {
    if (const auto journal = folder->JournalNotAFile())
        throw WriteRefused(SaveFault::NotAFile, journal->string() + " is not a regular file", *journal);
}

void SaveWriter::WriteChanges(Moment moment) {
    if (!database) Connect();
    // A reader holds the file for a moment only; in play the frames go on meanwhile, and are tried again.
    database->WaitWhenBusy(moment == Moment::Now ? 2000ms : 20ms);
    database->Begin();
    for (int index = 0; index < std::ssize(stores); ++index) {
        for (const std::string& key : stores[index].changed) database->Write(index, key, &stores[index].values.at(key));
    }
    database->Commit();
    ownJournal = IdentityOf(WithSuffix(folder->Saved(), wal));
    for (Store& store : stores) store.changed.clear();
}

void SaveWriter::Connect() {
    if (asFound) found.BeforeWritingIntoIt();
    if (!lock) lock = LockSave(folder->Saved(), file);
    database = std::make_unique<Database>(folder->Saved(), Database::Access::ReadWrite);
}

// The whole game, in a draft beside the save that is complete and on disk before it takes the save's name. What
// stood there is kept first, with its journals, which then go from beside the game: they are not its own.
void SaveWriter::WriteWhole() {
    const fs::path saved = folder->Saved(), draft = WithSuffix(saved, ".new");
    RemoveOwnJournal();
    std::unique_ptr<Descriptor> drafted;
    try {
        MakeDraft(draft);
        drafted = LockSave(draft, folder->Shown(draft));
        if (Exists(saved)) {
            // Not while another copy of the game plays on it.
            const bool held = lock && lock->Identity() == IdentityOf(saved);
            const auto standing = held ? nullptr : LockSave(saved, file);
            const auto copy = SaveCopies(saved, keepAs, folder->Home()).KeepInPlace();
            if (!copy) throw std::runtime_error(fmt::format("{} cannot be kept", file.string()));
            LogWarning("What stood at {} is kept as {}", file.string(), folder->Shown(*copy).string());
            if (keepAs == incomingKind) incoming = folder->Shown(*copy);
        }
        fs::rename(draft, saved);
        SyncFolder(folder->At("."));
    } catch (...) {
        RemoveWithJournals(draft);
        throw;
    }
    for (const std::string_view suffix : SaveCopies::journals) {
        std::error_code ignored;
        fs::remove(WithSuffix(saved, suffix), ignored);
    }
    lock = std::move(drafted);
    ownJournal.reset();
    target = Target::Changes;
    asFound = false;
    for (Store& store : stores) store.changed.clear();
}

void SaveWriter::MakeDraft(const fs::path& draft) const {
    RemoveWithJournals(draft); // Left by a write that was cut short.
    {
        Database made(draft, Database::Access::Create);
        made.Begin();
        for (int index = 0; index < std::ssize(stores); ++index) {
            for (const auto& [key, value] : stores[index].values) made.Write(index, key, &value);
        }
        made.Commit();
    } // Closing takes the WAL into the file, and removes it.
    if (Exists(WithSuffix(draft, wal))) throw std::runtime_error("the draft of the save kept its journal");
    if (!SyncFile(draft)) throw std::runtime_error("the draft of the save cannot be synced");
}

// This run's WAL, whose frames are all in memory, belongs to no file that stands at the name now; and a journal that
// stands there without its file belongs to none at all.
void SaveWriter::RemoveOwnJournal() {
    const fs::path saved = folder->Saved();
    const bool fileStands = Exists(saved);
    for (const std::string_view suffix : SaveCopies::journals) {
        const fs::path journal = WithSuffix(saved, suffix);
        const bool ours = suffix == wal && ownJournal && IdentityOf(journal) == ownJournal;
        std::error_code ignored;
        if (ours || (!fileStands && Exists(journal))) fs::remove(journal, ignored);
    }
    ownJournal.reset();
}

bool SaveWriter::Failed(const std::exception& error, Moment moment) {
    database.reset();
    SaveFault fault = FaultOf(error);
    // A reader's lock is let go in a moment; until it has been held that long, play is only written a frame later.
    if (fault == SaveFault::InUse && moment != Moment::Now && ++framesBusy < framesBusyAtMost) {
        framesToRetry = 1;
        return false;
    }
    if (fault == SaveFault::Disk && target == Target::Whole && keepAs == incomingKind && folder &&
        Exists(folder->Saved()))
        fault = SaveFault::Replaced;
    const auto* refused = dynamic_cast<const WriteRefused*>(&error);
    if (!failure) LogError("Could not write the save {}: {}", file.string(), error.what());
    failure = Failure{fault, refused ? refused->path : fs::path()};
    framesToRetry = framesBetweenRetries;
    return false;
}

} // namespace engine
