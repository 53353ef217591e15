/*
 * Keeps a single reminder scheduled while the player is away: losing focus or quitting sets it,
 * starting or regaining focus cancels it. Its words follow the language in use at the moment of
 * leaving.
 */
#include "services/reminder/return_reminder.h"

#include "global/global.h"
#include "services/reminder/local_notification.h"

namespace QF::Manager {
namespace {

namespace LocalNotification = ::Common::Notification::LocalNotification;

constexpr int reminderId = 1;

struct Invitation {
    const char* title;
    const char* text;
};

Invitation InvitationIn(const std::string& language) {
    if (language == "Korean") return {"퍼즐 게임이 가득한 Burrowick", "저택에서 동물들이 기다리고 있어요!"};
    if (language == "Russian") return {"Burrowick с головоломками", "Животные ждут в особняке!"};
    if (language == "Portuguese") return {"Burrowick", "Animais estão esperando na mansão!"};
    // A search instead of a comparison, so that every locale name containing the word gets this
    // text.
    if (language.find("Chinese") != language.npos) return {"Burrowick", "动物们正在等你！快来装饰你的温馨小屋吧！"};
    return {"Burrowick", "Animals are waiting. Let's build a house!"};
}

} // namespace

void NotificationMgr::Awake() {
    // Must come first, since cancelling does nothing before a successful Initialize.
    LocalNotification::Initialize();
    CancelAllNotificaitons(); // The player is back.
}

void NotificationMgr::OnFocus(bool focused) {
    // Also cancels on leaving, so a loss of focus followed by OnQuit leaves one reminder, timed
    // from the later call.
    CancelAllNotificaitons();
    if (!focused) SetNotification();
}

void NotificationMgr::CancelAllNotificaitons() {
    LocalNotification::CancelAllPendingNotifications();
}

void NotificationMgr::SetNotification() {
    const auto [title, text] = InvitationIn(GLOBAL::sLocale);
    LocalNotification::SendNotification(reminderId, GetOneDayNotificationTime(), title, text, ProfileName);
}

} // namespace QF::Manager
