/*
 * Readies the analytics provider and passes custom events to it once its dependency check has
 * succeeded.
 */
#include "services/analytics/custom_events.h"

#include "framework/locator/locator.h"
#include "framework/util/log.h"

namespace Platform {

using platform::AnalyticsProvider;

void FirebaseMgr::InitializeFirebase() {
    // The answer may come after this component is gone, so the callback holds a Ref and tests it
    // before setting the flag.
    Orvane::Manager::Get<AnalyticsProvider>()->CheckDependencies([self = engine::Ref(*this)](auto lack) {
        if (lack) Orvane::Util::Log::Error("Could not resolve all Firebase dependencies: {0}", *lack);
        if (self) self->_initialized = !lack;
    });
}

void FirebaseMgr::SendCustomEvt(const std::string& name, const platform::TextParameters& parameters) {
    if (_initialized) Orvane::Manager::Get<AnalyticsProvider>()->LogEvent(name, parameters);
}

} // namespace Platform
