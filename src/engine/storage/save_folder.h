#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/storage/files.h"

namespace engine {

// Another copy of the game has the folder; or something, another program or another copy of the game through a link
// from another folder, holds the save itself.
class FolderInUse : public std::runtime_error {
public:
    enum class Holder { Folder, Save };

    FolderInUse(Holder holder, const std::filesystem::path& path);

    const Holder holder;
};

// The folder of the save, as the player knows it and as it is reached: made if need be, and held by this copy of the
// game, so that no other starts on it. Where "save.db" is a link, the save's file, its journals and its copies stand
// in the folder of the file that it leads to, the home folder.
class SaveFolder {
public:
    static constexpr const char* fileName = "save.db";

    // Throws FolderInUse when another copy of the game has the folder. A folder that cannot be made is no reason to
    // stop: WhyNotMade() says why, and writes fail until it can be.
    explicit SaveFolder(const std::filesystem::path& folder);

    // Whether this is still the folder at its path, and at the home folder's: not deleted, renamed or swapped for
    // another since it was opened. Only such a folder is written to.
    bool StandsAtItsPath() const;

    // The folder as the player knows it.
    const std::filesystem::path& Path() const { return folder; }
    // A file of the home folder, reached through its descriptor, so that however long its path is SQLite takes it.
    std::filesystem::path At(std::string_view name) const { return reach / name; }
    std::filesystem::path Saved() const { return At(target.filename().string()); }
    std::filesystem::path Home() const { return target.parent_path(); }
    // What the log and the player are told of a file reached so: its real path.
    std::filesystem::path Shown(const std::filesystem::path& reached) const { return Home() / reached.filename(); }
    // The first of the names of the save's journals at which something other than a file stands, as it is shown.
    std::optional<std::filesystem::path> JournalNotAFile() const;

    // Why the folder could not be made; nothing when it stands.
    std::error_code WhyNotMade() const { return notMade; }

private:
    std::error_code notMade;
    const std::filesystem::path folder;
    const Descriptor lock;
    const std::filesystem::path target; // The file itself: another when "save.db" is a link.
    const Descriptor home;
    const std::filesystem::path reach;
};

// Holds the save's file itself, whichever folder leads to it. Throws FolderInUse where something else holds it, and
// std::system_error where it cannot be opened, as for want of descriptors.
std::unique_ptr<Descriptor> LockSave(const std::filesystem::path& file, const std::filesystem::path& shown);

} // namespace engine
