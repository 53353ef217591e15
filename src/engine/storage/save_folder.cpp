/*
 * Finds and locks the places a save lives in. The constructor makes the data folder, opens and
 * locks it, then follows a linked save to its real file and opens that file's folder.
 * StandsAtItsPath later tells whether those open folders are still the ones at their paths, and
 * LockSave locks the save file itself.
 */
#include "engine/storage/save_folder.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <cerrno>

#include "engine/storage/save_copies.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Where the save's file really is, since SQLite opens no link: its own folder and name, or those of the file that
// "save.db" leads to.
fs::path TargetOf(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(file, error)) return file;
    const fs::path target = fs::canonical(file, error);
    // A link that leads nowhere cannot be resolved, so its own path is kept.
    return error ? file : target;
}

// Lets the folder be made within the initialiser list, before the lock opens it.
const fs::path& MadeFolder(const fs::path& folder, std::error_code& error) {
    error = MakeFolder(folder);
    return folder;
}

std::string Sentence(FolderInUse::Holder holder, const fs::path& path) {
    if (holder == FolderInUse::Holder::Folder) return fmt::format("The game is already running on {}", path.string());
    return fmt::format("{} is in use by another program, or by another copy of the game", path.string());
}

} // namespace

FolderInUse::FolderInUse(Holder holder, const fs::path& path)
    : std::runtime_error(Sentence(holder, path)), holder(holder) {}

SaveFolder::SaveFolder(const fs::path& folder)
    : folder(folder),
      lock(MadeFolder(folder, notMade), O_RDONLY | O_DIRECTORY),
      target(TargetOf(folder / fileName)),
      home(Home(), O_RDONLY | O_DIRECTORY),
      reach(home.Name().value_or(Home())) {
    // Only a lock held elsewhere stops the start; one that merely failed is let pass, unlike in
    // LockSave.
    if (lock.TryLock() == Descriptor::Lock::HeldElsewhere) throw FolderInUse(FolderInUse::Holder::Folder, folder);
}

bool SaveFolder::StandsAtItsPath() const {
    const auto opened = lock.Identity(), atHome = home.Identity();
    // A folder that was moved away or replaced has another identity at its path. The identities
    // must exist, or two that are missing would count as equal.
    return opened && opened == IdentityOf(folder) && atHome && atHome == IdentityOf(Home());
}

std::optional<fs::path> SaveFolder::JournalNotAFile() const {
    for (const std::string_view suffix : SaveCopies::journals) {
        if (!IsFileOrFree(WithSuffix(Saved(), suffix))) return Shown(WithSuffix(Saved(), suffix));
    }
    return std::nullopt;
}

std::unique_ptr<Descriptor> LockSave(const fs::path& file, const fs::path& shown) {
    auto held = std::make_unique<Descriptor>(file, O_RDONLY);
    if (held->number < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + shown.string());
    switch (held->TryLock()) {
        case Descriptor::Lock::Taken: return held;
        case Descriptor::Lock::HeldElsewhere: throw FolderInUse(FolderInUse::Holder::Save, shown);
        // Leaves the switch for the throw below, so that a failed try is not reported as a save in
        // use.
        case Descriptor::Lock::Failed: break;
    }
    throw std::system_error(errno, std::generic_category(), "cannot lock " + shown.string());
}

} // namespace engine
