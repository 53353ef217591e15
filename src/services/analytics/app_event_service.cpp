/*
 * Adapts the analytics service interface to the static calls of the app-event client. Arguments
 * become EvParams in their own order; purchases go out under the client's fixed purchase name, and
 * restored ones are dropped.
 */
#include "services/analytics/app_event_service.h"

#include "platform/device.h"
#include "services/app_events/client.h"

namespace QF::AppEvent {
namespace {

using Orvane::Analytics::EventArgs;
using Orvane::AppEvent::AppEventMgr;
using Orvane::AppEvent::EvParam;

// Empty args give an empty list, not nullopt, so such an event sends [] for its parameters rather
// than null.
std::vector<EvParam> ConvertDictionaryToEvParam(const EventArgs& args) {
    std::vector<EvParam> parameters;
    for (const auto& [key, value] : args) parameters.emplace_back(key, value);
    return parameters;
}

} // namespace

void OrvaneAnalyticsService::Initialize() {
    // Checked here as well, so that no device identifier is made for a client that is off.
    if (!Orvane::AppEvent::AppConfig::IsOn()) return;
    // The device identifier serves as the user id; unless it is empty, the client also queues
    // session_start.
    AppEventMgr::Initialize(platform::DeviceIdentifier(), std::make_unique<::Common::Utililty::AnalyticsLogHandler>());
}

void OrvaneAnalyticsService::LogEvent(const std::string& eventName, const EventArgs& args) {
    AppEventMgr::Event(eventName, ConvertDictionaryToEvParam(args));
}

void OrvaneAnalyticsService::LogIAPEvent(const std::string&, const EventArgs& args, const platform::Product&,
                                         bool isRestored) {
    if (!isRestored) AppEventMgr::PurchaseEvent(ConvertDictionaryToEvParam(args));
}

} // namespace QF::AppEvent
