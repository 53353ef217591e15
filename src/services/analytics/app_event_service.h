#pragma once

#include "services/analytics/analytics_manager.h"

namespace QF::AppEvent {

// Passes events on to the app-event client.
class OrvaneAnalyticsService final : public Orvane::Analytics::IAnalyticsService {
public:
    void Initialize() override;
    void LogEvent(const std::string& eventName, const Orvane::Analytics::EventArgs& args) override;
    // A restored purchase was reported when it was made.
    void LogIAPEvent(const std::string& eventName, const Orvane::Analytics::EventArgs& args,
                     const platform::Product& product, bool isRestored) override;
};

} // namespace QF::AppEvent
