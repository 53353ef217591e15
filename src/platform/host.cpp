/*
 * Sets up the one Host that the process may have at a time, settling its folders, language and
 * settings from the options. A sandboxed run takes its folders from the given data folder and its
 * language from the options, not from the desktop.
 */
#include "platform/host.h"

#include <cassert>

#include "engine/assets/assets.h"

namespace platform {
namespace {

Host* current = nullptr;

constexpr const char* addressKeys[] = {"time.server", "appevent.url", "config.url", "geo.url"};

Folders ChooseFolders(const HostOptions& options) {
    assert(!options.sandboxed || !options.dataFolder.empty());
    if (options.sandboxed) return FoldersInside(options.dataFolder);
    Folders folders = UserFolders();
    // Without the sandbox, only the data folder moves; config, cache and pictures stay in the
    // user's home.
    if (!options.dataFolder.empty()) folders.data = options.dataFolder;
    return folders;
}

Locale ChooseLocale(const HostOptions& options) {
    return options.sandboxed || !options.language.empty() ? ParseLocale(options.language) : DesktopLocale();
}

Settings LoadSettings(const HostOptions& options, const std::filesystem::path& userFile) {
    Settings settings;
    if (options.sandboxed) {
        // The addresses are emptied before anything else is read, so the file or an option can
        // still set them.
        for (const std::string key : addressKeys) settings.Assign(key + "=");
    }
    if (const auto json = engine::ReadFile(userFile)) {
        settings.Merge(*json, userFile.string());
    } else if (std::error_code ignored; std::filesystem::is_regular_file(userFile, ignored)) {
        throw engine::DataError(userFile.string(), "the file cannot be read");
    }
    // Options come last, so they win over the file.
    for (const std::string& assignment : options.settings) settings.Assign(assignment);
    return settings;
}

} // namespace

Host::Host(const HostOptions& options)
    : sandboxed(options.sandboxed),
      folders(ChooseFolders(options)),
      locale(ChooseLocale(options)),
      settings(LoadSettings(options, folders.config / "settings.json")) {
    assert(!current);
    current = this;
}

Host::~Host() {
    current = nullptr;
}

bool Host::Exists() {
    return current != nullptr;
}

Host& Host::Current() {
    assert(current);
    return *current;
}

} // namespace platform
