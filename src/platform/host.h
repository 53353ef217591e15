#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/language.h"
#include "platform/settings.h"

namespace platform {

// A program's name and its arguments. No shell ever sees it.
using Command = std::vector<std::string>;

struct HostOptions {
    // A sandboxed app leaves no trace on the machine: it writes only inside dataFolder, starts no program, ignores
    // the user's settings and language, and knows no address but those in `settings`. Only the real game clears this.
    bool sandboxed = true;
    std::filesystem::path dataFolder;  // --data; may be empty unless sandboxed.
    std::string language;              // --lang; empty for the desktop's.
    std::vector<std::string> settings; // --set, each KEY=VALUE.
};

// What one run of the app knows of the machine it runs on. The app owns it, and creates it before anything else.
class Host {
public:
    // Throws engine::DataError, naming the file or option and the fault, when the settings are malformed.
    explicit Host(const HostOptions& options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static bool Exists();
    static Host& Current();

    const bool sandboxed;
    const Folders folders;
    const Locale locale;
    const Settings settings;

    // What a sandboxed app would have started, oldest first.
    std::vector<Command> withheldCommands;
};

} // namespace platform
