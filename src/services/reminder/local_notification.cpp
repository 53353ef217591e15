/*
 * Passes notices on to the platform's notification center, behind a flag that Initialize sets from
 * the center's answer. While the flag is false, sending and cancelling return before the center is
 * even looked up.
 */
#include "services/reminder/local_notification.h"

#include "engine/core/statics.h"
#include "framework/locator/locator.h"
#include "framework/util/log.h"
#include "platform/providers/notifications.h"

namespace Common::Notification::LocalNotification {
namespace {

bool& _initialized = engine::Static(false);

platform::NotificationCenter& Center() {
    return *Orvane::Manager::Get<platform::NotificationCenter>();
}

} // namespace

void Initialize() {
    _initialized = Center().Initialize();
    if (!_initialized) Orvane::Util::Log::Error("Failed to initialize the notification manager.");
}

int SendNotification(int id, int delaySeconds, std::string title, std::string text, std::string profile) {
    if (!_initialized) return 0;
    Center().Schedule({id, std::chrono::seconds(delaySeconds), std::move(title), std::move(text), std::move(profile)});
    // The caller's own id comes back, so an id of 0 could not be told apart from the refusal
    // above.
    return id;
}

void CancelPendingNotification(int id) {
    if (_initialized) Center().Cancel(id);
}

void CancelAllPendingNotifications() {
    if (_initialized) Center().CancelAll();
}

} // namespace Common::Notification::LocalNotification
