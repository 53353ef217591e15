/*
 * Works out where the game's files belong, from the environment and the user's home folder.
 * Nothing is created here; the functions only put paths together, and all of them but
 * FoldersInside depend on Home.
 */
#include "platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "engine/assets/assets.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path Home() {
    // An empty HOME counts as unset. The account database comes next, and the current folder is
    // the last resort.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* account = getpwuid(getuid());
    return account ? account->pw_dir : ".";
}

// The XDG rules say to ignore a relative path.
fs::path BaseFolder(const char* variable, const char* belowHome) {
    const char* value = std::getenv(variable);
    // Testing the first character turns down an empty value as well as a relative one.
    return value && value[0] == '/' ? fs::path(value) : Home() / belowHome;
}

// The pictures folder has a name in the user's language, which user-dirs.dirs records.
fs::path PicturesFolder(const fs::path& configHome) {
    constexpr std::string_view assignment = "XDG_PICTURES_DIR=\"", home = "$HOME/";
    std::istringstream lines(engine::ReadFile(configHome / "user-dirs.dirs").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(assignment)) continue;
        // The prefix includes the opening quote, so XDG_PICTURES_DIR="$HOME/Images" leaves
        // $HOME/Images, which becomes Images below the home folder. Without a closing quote, the
        // rest of the line is taken.
        const std::string value = line.substr(assignment.size(), line.rfind('"') - assignment.size());
        if (value.starts_with(home)) return Home() / value.substr(home.size());
        if (value.starts_with('/')) return value;
    }
    return Home() / "Pictures";
}

} // namespace

Folders UserFolders() {
    const fs::path configHome = BaseFolder("XDG_CONFIG_HOME", ".config");
    return {.data = BaseFolder("XDG_DATA_HOME", ".local/share") / "burrowick",
            .config = configHome / "burrowick",
            .cache = BaseFolder("XDG_CACHE_HOME", ".cache") / "burrowick",
            .pictures = PicturesFolder(configHome) / "Burrowick"};
}

std::string ShownPath(const fs::path& file) {
    const fs::path below = file.lexically_relative(Home());
    // With a home of /home/me, /home/me/a.png is shown as ~/a.png. A path outside it begins with
    // ".." once made relative, and is shown in full.
    return below.empty() || *below.begin() == ".." ? file.string() : (fs::path("~") / below).string();
}

Folders FoldersInside(const fs::path& data) {
    return {.data = data, .config = data / "config", .cache = data / "cache", .pictures = data / "pictures"};
}

} // namespace platform
