#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Where the game keeps its files. Whoever writes into a folder creates it first.
struct Folders {
    std::filesystem::path data;     // Saves and whatever else must last.
    std::filesystem::path config;   // The user's settings.json.
    std::filesystem::path cache;    // What can be made again.
    std::filesystem::path pictures; // Shared photos.
};

// The game's folders in the user's home, by the XDG rules.
Folders UserFolders();

// The same set with everything inside one data folder.
Folders FoldersInside(const std::filesystem::path& data);

// A path as the player is shown it, with the home folder as "~".
std::string ShownPath(const std::filesystem::path& file);

} // namespace platform
