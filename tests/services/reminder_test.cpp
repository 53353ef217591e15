/*
 * Checks when the reminder is scheduled and withdrawn, using a notification center that only keeps
 * a list. The center is provided before NotificationMgr is spawned, and the tests then send focus
 * and quit notices through the world and look at what is pending.
 */
#include "platform/providers/notifications.h"
#include "services/reminder/return_reminder.h"
#include "services/scripted_services.h"

namespace {

struct ScriptedNotifications : platform::NotificationCenter {
    bool Initialize() override { return works; }
    void Schedule(const platform::Notification& notification) override { pending.push_back(notification); }
    // Does nothing, so pending reminders disappear only through CancelAll.
    void Cancel(int) override {}
    void CancelAll() override { pending.clear(); }

    bool works = true;
    std::vector<platform::Notification> pending;
};

class Reminder : public ScriptedServices {
protected:
    Reminder() { Provide<platform::NotificationCenter>(center); }

    ScriptedNotifications center;
};

TEST_F(Reminder, OneIsPendingExactlyWhileThePlayerIsAway) {
    // Stands for a reminder left by an earlier run; spawning the manager has to clear it.
    center.pending.emplace_back(); // From the last run.
    Spawn<QF::Manager::NotificationMgr>();
    EXPECT_TRUE(center.pending.empty());
    world->NotifyFocus(false);
    world->NotifyFocus(true);
    EXPECT_TRUE(center.pending.empty());

    GLOBAL::sLocale = "ChineseTraditional";
    world->NotifyFocus(false);
    // Quitting after the focus is already lost must not add a second reminder to the first.
    world->NotifyQuit();
    ASSERT_EQ(center.pending.size(), 1u);
    EXPECT_EQ(center.pending[0].delay, std::chrono::hours(24));
    EXPECT_THAT(center.pending[0].text, testing::StartsWith("动物们"));
}

TEST_F(Reminder, NothingIsScheduledWhereNotificationsDoNotWork) {
    // Set before the manager is spawned, so that it meets a failing Initialize.
    center.works = false;
    Spawn<QF::Manager::NotificationMgr>();
    world->NotifyQuit();
    EXPECT_TRUE(center.pending.empty());
    EXPECT_EQ(engine::LoggedErrorCount(), 1);
}

} // namespace
