/*
 * Starts other programs directly, without a shell, either to open something on the desktop or to
 * run queued commands in order. Every route passes through Withhold first, so a sandboxed app
 * records the command instead of spawning it.
 */
#include "platform/programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/core/log.h"

namespace platform {
namespace {

// Takes the command by value because the argument array needs writable, null-terminated strings,
// which must live until the spawn returns.
std::optional<pid_t> Spawn(Command command) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // A browser may outlive the game; it must not keep the save's lock or the game's terminal.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error == 0) return child;
    engine::LogWarning("Cannot start {}: {}", command[0], std::generic_category().message(error));
    return std::nullopt;
}

// Collects the child's exit so that it does not remain a zombie; a wait interrupted by a signal is
// resumed.
void AwaitExit(pid_t child) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

bool Withhold(const Command& command) {
    Host& host = Host::Current();
    if (host.sandboxed) host.withheldCommands.push_back(command);
    return host.sandboxed;
}

bool OpenWithDesktop(std::string target) {
    const Command command{"xdg-open", std::move(target)};
    // A withheld command reports success, so callers behave as if the desktop had been asked.
    if (Withhold(command)) return true;
    const auto child = Spawn(command);
    // The child is reaped on a detached thread, since the opener may run for a long time.
    if (child) std::thread(AwaitExit, *child).detach();
    return child.has_value();
}

} // namespace

bool OpenLink(std::string_view url) {
    if (url.empty()) return false;
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        engine::LogWarning("A link was not opened: it must begin with http:// or https://");
        return false;
    }
    return OpenWithDesktop(std::string(url));
}

bool OpenFile(const std::filesystem::path& file) {
    // An absolute path cannot be mistaken for an option.
    return OpenWithDesktop(std::filesystem::absolute(file).string());
}

void CommandQueue::Run(Command command) {
    if (Withhold(command)) return;
    // Each task owns the future of the one before it, so waiting for the last waits for the whole
    // chain. Moving last out first also leaves it empty; assigning over a live async future would
    // block the caller until that task ended.
    last = std::async(std::launch::async, [previous = std::move(last), command = std::move(command)]() mutable {
        if (previous.valid()) previous.get();
        if (const auto child = Spawn(command)) AwaitExit(*child);
    });
}

} // namespace platform
