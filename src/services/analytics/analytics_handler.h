/*
 * Declares the interface through which game code reports level progress and purchases without
 * knowing the analytics services behind it.
 */
#pragma once

#include <string_view>

#include "global/enums.h"
#include "services/analytics/event_args.h"

namespace platform {
// Declared only, since the interface passes it by reference and needs no complete type.
struct Product;
}

namespace QF::AppEvent {

// Where levels and purchases are reported: Orvane::Manager::Get<IAnalyticsHandler>()->LogLevelStart(...).
// Times are in seconds.
class IAnalyticsHandler {
public:
    using GameType = Global::DEFINE::GAMETYPE;

    virtual ~IAnalyticsHandler() = default;

    virtual void LogIapEvent(const Orvane::Analytics::EventArgs& args, const platform::Product& product,
                             bool isRestored) = 0;
    virtual void LogLevelStart(int level, GameType gameType) = 0;
    virtual void LogLevelClear(int level, GameType gameType, int usedMoveCount, double elapsedTime) = 0;
    // The text behind reason need not outlive the call, so an implementation that keeps it must
    // copy it.
    virtual void LogLevelFail(int level, GameType gameType, int usedMoveCount, double elapsedTime,
                              std::string_view reason) = 0;
    virtual void LogLevelSkip(int level, GameType gameType, int usedMoveCount, double elapsedTime) = 0;
};

} // namespace QF::AppEvent
