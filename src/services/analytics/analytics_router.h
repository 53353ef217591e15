/*
 * Declares the handler through which the game reports purchases and level progress. It is an
 * IAnalyticsHandler for its callers and an IPreInitializable with a setup hook, and it owns the
 * manager it works with.
 */
#pragma once

#include "framework/locator/lifecycle.h"
#include "services/analytics/analytics_handler.h"
#include "services/analytics/analytics_manager.h"

namespace QF::AppEvent {

// Level events go to the app-event server; purchases go to the attribution service as well.
class AnalyticsHandler final : public IAnalyticsHandler, public Orvane::IPreInitializable {
public:
    void PreInitialize() override;

    void LogIapEvent(const Orvane::Analytics::EventArgs& args, const platform::Product& product,
                     bool isRestored) override;
    void LogLevelStart(int level, GameType gameType) override;
    void LogLevelClear(int level, GameType gameType, int usedMoveCount, double elapsedTime) override;
    // The reason is a view, good only during the call. EventValue has no view type, so it must
    // become a std::string to travel as a parameter.
    void LogLevelFail(int level, GameType gameType, int usedMoveCount, double elapsedTime,
                      std::string_view reason) override;
    void LogLevelSkip(int level, GameType gameType, int usedMoveCount, double elapsedTime) override;

private:
    Orvane::Analytics::IAnalyticsManager _analyticsManager;
};

} // namespace QF::AppEvent
