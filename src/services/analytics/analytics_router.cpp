/*
 * Builds the arguments of level and purchase events and hands them to the analytics manager under
 * fixed names. Purchases go to both registered services, level events only to
 * OrvaneAnalyticsService, which the template argument selects. PreInitialize must run first,
 * because a report to an empty service table reaches nobody and raises no error.
 */
#include "services/analytics/analytics_router.h"

#include "engine/core/log.h"
#include "global/global.h"
#include "services/analytics/app_event_service.h"
#include "services/analytics/attribution.h"

namespace QF::AppEvent {
namespace {

using Orvane::Analytics::EventArgs;

// The game type goes out by name here, while QF::Platform::Analytics sends its number.
EventArgs LevelArgs(int level, DEFINE::GAMETYPE gameType) {
    return {{"level", level}, {"game_type", std::string(DEFINE::NameOf(gameType))}};
}

EventArgs LevelEndArgs(int level, DEFINE::GAMETYPE gameType, int usedMoveCount, double elapsedTime) {
    // The common pair comes first: level 12 ended after 20 moves in 35.5 seconds gives level 12,
    // game_type, used_moves 20, elapsed_time 35.5.
    EventArgs args = LevelArgs(level, gameType);
    args.emplace_back("used_moves", usedMoveCount);
    args.emplace_back("elapsed_time", elapsedTime);
    return args;
}

} // namespace

void AnalyticsHandler::PreInitialize() {
    _analyticsManager.RegisterService(std::make_unique<OrvaneAnalyticsService>());
    _analyticsManager.RegisterService(std::make_unique<AdjustAnalyticsService>());
    // Reaches only services that are already registered, so it has to follow the registration.
    _analyticsManager.Initialize<OrvaneAnalyticsService>();
}

void AnalyticsHandler::LogIapEvent(const EventArgs& args, const platform::Product& product, bool isRestored) {
    // No class is named, so both services get the purchase, in the order of registration.
    _analyticsManager.LogIAPEvent("purchase", args, product, isRestored);
    engine::LogInfo("LogIapEvent : {}", product.definition.id);
}

void AnalyticsHandler::LogLevelStart(int level, GameType gameType) {
    _analyticsManager.LogEvent<OrvaneAnalyticsService>("level_start", LevelArgs(level, gameType));
}

void AnalyticsHandler::LogLevelClear(int level, GameType gameType, int usedMoveCount, double elapsedTime) {
    _analyticsManager.LogEvent<OrvaneAnalyticsService>("level_clear",
                                                       LevelEndArgs(level, gameType, usedMoveCount, elapsedTime));
}

void AnalyticsHandler::LogLevelFail(int level, GameType gameType, int usedMoveCount, double elapsedTime,
                                    std::string_view reason) {
    EventArgs args = LevelEndArgs(level, gameType, usedMoveCount, elapsedTime);
    // Copied into a string, so that the arguments do not depend on the caller's text.
    args.emplace_back("reason", std::string(reason));
    _analyticsManager.LogEvent<OrvaneAnalyticsService>("level_fail", args);
}

void AnalyticsHandler::LogLevelSkip(int level, GameType gameType, int usedMoveCount, double elapsedTime) {
    _analyticsManager.LogEvent<OrvaneAnalyticsService>("level_skip",
                                                       LevelEndArgs(level, gameType, usedMoveCount, elapsedTime));
}

} // namespace QF::AppEvent
