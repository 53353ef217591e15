#pragma once

#include <chrono>
#include <string>

#include "platform/programs.h"

namespace platform {

struct Notification {
    int id = 0;
    std::chrono::seconds delay{};
    std::string title;
    std::string text;
    std::string profile;
};

// Shows a notice later, whether or not the game still runs.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual bool Initialize() = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

// Each notification is a transient timer of the user's service manager that runs notify-send. Where there is no such
// manager, or the setting reminder.timer is empty, it is only logged.
class DesktopNotifications final : public NotificationCenter {
public:
    bool Initialize() override;
    void Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

private:
    void StopTimers(const std::string& idPattern);

    std::string timerName; // Empty while timers are not used.
    CommandQueue commands;
};

} // namespace platform
