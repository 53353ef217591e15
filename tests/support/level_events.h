/*
 * Swaps the registered IAnalyticsHandler for a recorder that turns each clear, skip and fail into
 * one line of a list, in the order they come.
 */
#pragma once

#include <fmt/core.h>

#include "framework/framework.h"
#include "services/services.h"

// Stands in for the analytics handler, and notes how levels end: "clear 3", "skip 0", with the moves used.
struct LevelEvents : IAnalyticsHandler {
    // The manager must exist by now. The returned pointer shares the recorder with the service, so
    // a test can read the notes from it.
    static std::shared_ptr<LevelEvents> Install() {
        const auto events = std::make_shared<LevelEvents>();
        Orvane::Manager::Instance->RemoveInstance(typeid(IAnalyticsHandler));
        Orvane::Manager::Instance->AddInstance(typeid(IAnalyticsHandler),
                                               Orvane::Service(std::shared_ptr<IAnalyticsHandler>(events)));
        return events;
    }

    void LogIapEvent(const Orvane::Analytics::EventArgs&, const platform::Product&, bool) override {}
    void LogLevelStart(int, GameType) override {}
    void LogLevelClear(int, GameType, int moves, double) override { seen.push_back(fmt::format("clear {}", moves)); }
    void LogLevelSkip(int, GameType, int moves, double) override { seen.push_back(fmt::format("skip {}", moves)); }
    // The reason takes the place of the fixed word: "quit" after 5 moves gives "quit 5".
    void LogLevelFail(int, GameType, int moves, double, std::string_view reason) override {
        seen.push_back(fmt::format("{} {}", reason, moves));
    }

    std::vector<std::string> seen;
};
