/*
 * Times the match-three game's logic in one huge clear, and then over a whole level replayed by
 * touch. Both benchmarks start a level through the driver before anything else, because the board,
 * the session and the profile are reached through static pointers. The first clocks each frame
 * itself, while the second sets the game's clock against the wall clock.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "drive/players/quorzel.h"
#include "drive/replay.h"
#include "engine/scene/time.h"
#include "games/match3/field_assistant.h"
#include "games/match3/level_runner.h"
#include "games/match3/session_assistant.h"
#include "levels/match3/sketch.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Every frame's logic from the release of a triangle on a board of one colour until it has filled again.
// Targets: at most 1 ms at the median and 4 ms at worst.
void TriangleClearsFullBoard(benchmark::State& state) {
    drive::Driver driver({.debug = true, .pastTutorial = true});
    drive::StartLevel(driver, "qz", 8);
    const match3::Sketch sketch{.pieces = match3::Picture(7, "rrrrrrr"), .colourGoals = {999}};
    // Level 8 only brings the game up. This profile takes its place, and each iteration plays it
    // afresh; its goal of 999 is far more than one clear can meet.
    match3::LevelProfile::main = std::make_shared<match3::LevelProfile>(BuildLevel(sketch));

    std::vector<double> frames;
    std::vector<double> worstFrames;
    for (auto _ : state) {
        match3::LevelTest::Inst->PlayCurrentProfile();
        drive::AwaitQuorzelTurn(driver);
        match3::Session& session = *match3::SessionAssistant::main;
        const auto& board = *match3::FieldAssistant::main->board;
        driver.Down(board.StagePointOf({0, 0}));
        // The path comes back to its first cell, which closes the triangle.
        for (const match3::Cell cell : {match3::Cell{0, 1}, {1, 0}, {0, 0}}) driver.Move(board.StagePointOf(cell));

        const std::size_t first = frames.size();
        // The release is itself the first timed frame, so the turn is tested after the step:
        // before the release it is still the player's, and the loop would never begin.
        do {
            const auto start = Clock::now();
            frames.size() == first ? driver.Up() : driver.Step();
            frames.push_back(MillisecondsSince(start));
        } while (!session.IsPlayersTurn());
        // Seven rows of seven make 49 pieces. Another count means that a different move was timed,
        // so the run is given up.
        if (session.goals[0].done != 49) return state.SkipWithError("the triangle did not clear the board");
        // Looks only at this iteration's frames. The median of these worst cases is reported, so
        // that one stray stall does not decide the figure.
        worstFrames.push_back(*std::max_element(frames.begin() + first, frames.end()));
    }
    std::ranges::sort(frames);
    std::ranges::sort(worstFrames);
    state.counters["medianMs"] = frames[frames.size() / 2];
    state.counters["worstMs"] = worstFrames[worstFrames.size() / 2];
}
BENCHMARK(TriangleClearsFullBoard)->Unit(benchmark::kMillisecond)->Iterations(30);

// The last level from its start to its clear slide, by touch. Target: at least 100 times real time.
void PlayWithoutDrawing(benchmark::State& state) {
    constexpr int level = 220;
    drive::Driver driver({.debug = true, .pastTutorial = true});
    const drive::Solution solution = drive::LoadSolutions("qz").at(level);
    const double gameStart = engine::Time::Unscaled();
    const auto start = Clock::now();
    for (auto _ : state) {
        drive::StartLevel(driver, "qz", level, solution.seed);
        drive::WinLevel(driver, "qz", solution.input);
    }
    // Game seconds are turned into milliseconds first: 300 game seconds in 2,000 ms make 150. Both
    // clocks include the starting of the level.
    state.counters["timesRealTime"] = (engine::Time::Unscaled() - gameStart) * 1000 / MillisecondsSince(start);
}
BENCHMARK(PlayWithoutDrawing)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
