#include "platform/providers/notifications.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace platform {
namespace {

// The name under which the game's icon is installed, as the desktop entry names it.
constexpr const char* iconName = "com.orvane.burrowick";

bool HasUserServiceManager() {
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtimeFolder && std::filesystem::exists(std::filesystem::path(runtimeFolder) / "systemd/private", ignored);
}

} // namespace

bool DesktopNotifications::Initialize() {
    // A sandboxed app only records its commands, so it behaves the same on every machine.
    if (Host::Current().sandboxed || HasUserServiceManager()) timerName = Setting("reminder.timer");
    return true;
}

void DesktopNotifications::Schedule(const Notification& notification) {
    if (timerName.empty()) {
        engine::LogInfo("No timer is set for the reminder \"{}\"", notification.text);
        return;
    }
    // A time of day, unlike a span, keeps counting while the machine sleeps.
    const std::time_t due = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + notification.delay);
    commands.Run({"systemd-run", "--user", "--quiet", "--collect",
                  fmt::format("--unit={}-{}", timerName, notification.id), fmt::format("--on-calendar=@{}", due),
                  "--timer-property=RemainAfterElapse=no", "--", "notify-send", "--app-name=Burrowick",
                  fmt::format("--icon={}", iconName), "--", notification.title, notification.text});
}

void DesktopNotifications::Cancel(int id) {
    StopTimers(std::to_string(id));
}

void DesktopNotifications::CancelAll() {
    StopTimers("*");
}

void DesktopNotifications::StopTimers(const std::string& idPattern) {
    if (timerName.empty()) return;
    commands.Run({"systemctl", "--user", "stop", "--", fmt::format("{}-{}.timer", timerName, idPattern)});
}

} // namespace platform
