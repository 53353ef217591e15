/*
 * Finds and reads the game's read-only files. AssetPath looks through the overlays, then the
 * generated assets, then the shipped ones, and ReadAsset builds on it. The overlay list is shared
 * by the whole program and guarded by a mutex; an AssetOverlay enters its folder when made and
 * takes it out when destroyed.
 */
#include "engine/assets/assets.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::mutex overlaysMutex;
std::vector<fs::path> overlays; // Newest first.

// Beside the program in a build folder; once installed, where the build says, from the prefix.
const fs::path& ShippedAssets() {
    // Decided once, at the first call. With the program in /opt/game/bin and INSTALLED_ASSETS as
    // share/game, the installed folder comes out as /opt/game/share/game.
    static const fs::path folder = fs::exists(ProgramFolder() / "assets")
                                       ? ProgramFolder() / "assets"
                                       : (ProgramFolder() / ".." / INSTALLED_ASSETS).lexically_normal();
    return folder;
}

// What the build makes from sources, such as sound. Installing merges it into the shipped assets.
const fs::path& GeneratedAssets() {
    static const fs::path folder = ProgramFolder() / "generated-assets";
    return folder;
}

} // namespace

fs::path ProgramFolder() {
    char* base = SDL_GetBasePath();
    const fs::path folder = base ? base : "./";
    SDL_free(base);
    // SDL ends the path with a separator, so the parent of "/opt/game/" is "/opt/game", the same
    // folder without it.
    return folder.parent_path();
}

fs::path AssetPath(std::string_view path) {
    const std::lock_guard lock(overlaysMutex);
    std::error_code ignored;
    for (const fs::path& overlay : overlays) {
        // Passing an error code keeps an unreadable path from throwing; it counts as not found.
        if (fs::is_regular_file(overlay / path, ignored)) return overlay / path;
    }
    if (fs::is_regular_file(GeneratedAssets() / path, ignored)) return GeneratedAssets() / path;
    // The last resort is not checked, so the path returned may name no file. ReadAsset turns that
    // into a DataError.
    return ShippedAssets() / path;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    const RegularFile opened(file, O_RDONLY);
    if (opened.number < 0) return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    for (ssize_t got; (got = read(opened.number, buffer, sizeof buffer)) != 0;) {
        // A read that a signal interrupted is tried again; any other error discards what was read
        // so far.
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (got > 0) bytes.append(buffer, got);
    }
    return bytes;
}

std::string ReadAsset(std::string_view path) {
    auto bytes = ReadFile(AssetPath(path));
    if (!bytes) throw DataError(path, "the file is missing");
    return std::move(*bytes);
}

std::vector<std::string> ListAssets(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const fs::path& root : {ShippedAssets(), GeneratedAssets()}) {
        // Where a root lacks the folder, the iterator starts at its end and adds nothing.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root).string());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

AssetOverlay::AssetOverlay(fs::path folder) : folder(std::move(folder)) {
    const std::lock_guard lock(overlaysMutex);
    // The parameter of the same name has been moved from, so this must read the member.
    overlays.insert(overlays.begin(), this->folder);
}

AssetOverlay::~AssetOverlay() {
    const std::lock_guard lock(overlaysMutex);
    overlays.erase(std::ranges::find(overlays, folder));
}

} // namespace engine
