#pragma once

#include <string>

// Notices that the system shows later. Nothing happens unless Initialize has succeeded.
namespace Common::Notification::LocalNotification {

void Initialize();

// Answers the id, or 0 when nothing was scheduled.
int SendNotification(int id, int delaySeconds, std::string title, std::string text, std::string profile);
void CancelPendingNotification(int id);
void CancelAllPendingNotifications();

} // namespace Common::Notification::LocalNotification
