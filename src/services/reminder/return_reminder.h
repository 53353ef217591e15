#pragma once

#include "engine/scene/component.h"

namespace QF::Manager {

// Invites the player back one day after they last left.
class NotificationMgr : public engine::Component {
public:
    static constexpr int DAY_IN_SECONDS = 86400;
    static constexpr const char* ProfileName = "default";

    void Awake() override;
    void OnFocus(bool focused) override;
    void OnQuit() override { OnFocus(false); }

    void CancelAllNotificaitons();
    int GetOneDayNotificationTime() const { return DAY_IN_SECONDS; }

private:
    void SetNotification();
};

} // namespace QF::Manager
