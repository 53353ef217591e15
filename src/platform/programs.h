#pragma once

#include <filesystem>
#include <future>
#include <string_view>

#include "platform/host.h"

namespace platform {

// Opens an http or https link in the user's browser, without waiting. An empty link opens nothing.
// Returns whether the desktop was asked.
bool OpenLink(std::string_view url);

// Opens a file with the desktop's handler for its type, without waiting.
bool OpenFile(const std::filesystem::path& file);

// Runs short commands one after another, off the game thread. Destroying it waits for the last.
class CommandQueue {
public:
    void Run(Command command);

private:
    std::future<void> last;
};

} // namespace platform
