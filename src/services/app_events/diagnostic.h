#pragma once

#include "engine/scene/component.h"
#include "services/app_events/log_sink.h"

namespace Orvane::AppEvent {

// Sends three sample events, for trying a server out. No scene of the game carries it.
class AppEventMgrTest : public engine::Component {
public:
    struct LogHander : Common::Utililty::AnalyticsLogHandler {
        LogHander() : AnalyticsLogHandler("AppEventMgrTest / ") {}
    };

    void Start() override;

private:
    static engine::Routine CoSendTest();
};

} // namespace Orvane::AppEvent
