/*
 * Replays the stored solution of each chosen level and counts the ones that clear. Verify sets the
 * options and goes through the games one after another, while VerifyGame spreads a game's levels
 * over worker processes. Each replay comes back as text: the word for success or the reason for
 * failure. Reasons go to stderr and the counts to the summary, so the two do not mix.
 */
#include "drive/verify.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "drive/replay.h"
#include "drive/workers.h"
#include "engine/core/log.h"
#include "global/global.h"
#include "popups/games/game_table.h"

namespace drive {
namespace {

using Common::Popup::GameRow;

constexpr const char* cleared = "cleared";

// A fresh app and save for each level, so that a failure means the same on its own.
std::string Replay(const app::Options& options, const GameRow& game, int level, const Solutions& solutions) {
    if (!solutions.contains(level)) return "it has no stored solution";
    try {
        Driver driver(options);
        StartLevel(driver, game.code, level, solutions.at(level).seed);
        WinLevel(driver, game.code, solutions.at(level).input);
        return engine::LoggedErrorCount() == 0 ? cleared : "it logged an error";
    } catch (const std::exception& error) {
        return error.what();
    }
}

nlohmann::ordered_json VerifyGame(const app::Options& options, const GameRow& game, const VerifyRange& range) {
    std::vector<int> levels;
    // The step must be above 0 or the loop would not end. From 1 in steps of 5 with 12 as the last
    // level, it picks 1, 6 and 11.
    for (int level = range.from; level <= std::min(range.to, DEFINE::MAX_LEVEL[game.type]); level += range.every) {
        levels.push_back(level);
    }
    if (levels.empty()) throw DriveError(fmt::format("{} has no level in that range", game.code));
    fmt::print(stderr, "{}: replaying {} levels\n", game.code, levels.size());
    // Loaded before the workers are forked, so each inherits the solutions in memory instead of
    // reading them again.
    const Solutions solutions = LoadSolutions(game.code);
    const auto outcomes = InWorkers(levels.size(), [&](int i) { return Replay(options, game, levels[i], solutions); });
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (outcomes[i] == cleared) continue;
        // Replay gives a text on each of its paths, so an empty one is taken to come from a worker
        // that ended early.
        fmt::print(stderr, "{} {}: {}\n", game.code, levels[i], outcomes[i].empty() ? "its worker died" : outcomes[i]);
    }
    return {{"cleared", std::ranges::count(outcomes, cleared)}, {"of", levels.size()}};
}

} // namespace

bool Verify(app::Options options, const VerifyRange& range, std::ostream& summary) {
    const GameRow* only = Common::Popup::FindGame(range.game);
    // From here on a null `only` means that no game was named, and all are replayed.
    if (!only && !range.game.empty()) throw DriveError(fmt::format("there is no game \"{}\"", range.game));
    options.pastTutorial = options.debug = true;
    options.host.dataFolder.clear();
    engine::SetPrintedLogLevel(engine::LogLevel::Error);

    nlohmann::ordered_json results;
    bool allCleared = true;
    for (const DEFINE::GAMETYPE type : DEFINE::GameTypeOrder) {
        const GameRow& game = Common::Popup::RowOf(type);
        // Compares addresses, which relies on FindGame and RowOf answering rows of the same table.
        if (only && only != &game) continue;
        // The reference holds only until the next game is added, as ordered_json keeps its members
        // in a vector.
        const auto& result = results[std::string(game.code)] = VerifyGame(options, game, range);
        allCleared &= result["cleared"] == result["of"];
    }
    summary << results.dump() << std::endl;
    return allCleared;
}

} // namespace drive
