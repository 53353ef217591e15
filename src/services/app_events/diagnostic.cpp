/*
 * Starts the client as TestUser and sends level_start after 1 second, then level_clear and
 * purchase together at about 2.5 seconds.
 */
#include "services/app_events/diagnostic.h"

#include "services/app_events/client.h"

namespace Orvane::AppEvent {

void AppEventMgrTest::Start() {
    // Must precede the routine, as the client refuses events until it has a config.
    AppEventMgr::Initialize("TestUser", std::make_unique<LogHander>());
    StartRoutine(CoSendTest());
}

engine::Routine AppEventMgrTest::CoSendTest() {
    co_await engine::Seconds(1);
    AppEventMgr::LevelStartEvent(std::vector{EvParam("Param1", "LvStart")});
    co_await engine::Seconds(1.5f);
    AppEventMgr::LevelClearEvent(std::vector{EvParam("ClearType", "Best"), EvParam("Score", 10000)});
    AppEventMgr::PurchaseEvent(std::vector{EvParam("Item1", 3.99)});
    co_await engine::Seconds(1.5f);
}

} // namespace Orvane::AppEvent
