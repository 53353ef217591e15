#pragma once

#include "engine/scene/component.h"
#include "services/analytics/analytics_manager.h"

namespace QF::Common {

// Starts the attribution service.
class AdjustComponent : public engine::Component {
public:
    void Awake() override;
};

} // namespace QF::Common

namespace QF::AppEvent {

// Reports the revenue of every purchase, restored or not, and nothing else.
class AdjustAnalyticsService final : public Orvane::Analytics::IAnalyticsService {
public:
    void Initialize() override {}
    void LogEvent(const std::string&, const Orvane::Analytics::EventArgs&) override {}
    void LogIAPEvent(const std::string& eventName, const Orvane::Analytics::EventArgs& args,
                     const platform::Product& product, bool isRestored) override;
};

} // namespace QF::AppEvent
