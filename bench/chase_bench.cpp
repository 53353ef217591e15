/*
 * Times the chase game's path finding alone, and then its logic within real play. The first
 * benchmark has no driver: it plans a board from a sketch and searches from each enemy to the
 * player. The second replays a stored solution move by move and keeps its own clock on the frames
 * between one move and the next.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>

#include "drive/players/players.h"
#include "drive/replay.h"
#include "games/chase/game_control.h"
#include "levels/chase/sketch.h"

namespace {

using namespace Game::Chaser;

// The whole grid with four slides to four cells, and five enemies. The budget is 2 ms.
void PathSearchesOfAWave(benchmark::State& state) {
    const BoardPlan plan = PlanBoard(levels::chase::FromSketch({"1-1-1-1-1", "|X|X|X|X|", //
                                                                "o-v-o-o-o", "|X|X|X|X|", //
                                                                "o-o-o-<-o", "|X|X|X|X|", //
                                                                "o->-o-o-o", "|X|X|X|X|", //
                                                                "o-o-o-v-o", "|X|X|X|X|", //
                                                                "P-o-o-o-o"}),
                                     "sketch");
    ChaserPathFinder finder;
    finder.initialize(plan, plan.cells);
    const Cell player = plan.CellsOf(PieceKind::Player).front();
    for (auto _ : state) {
        // One iteration is the whole wave, so the reported time is that of all five searches
        // together.
        for (const Cell enemy : plan.CellsOf(PieceKind::Enemy))
            benchmark::DoNotOptimize(finder.findPath(enemy, player));
    }
}
BENCHMARK(PathSearchesOfAWave)->Unit(benchmark::kMillisecond);

// Every frame of winning the longest level with four slides. The budget is 0.5 ms at the median.
void LogicOfAFrame(benchmark::State& state) {
    constexpr int level = 190;
    drive::Driver driver({.debug = true, .pastTutorial = true});
    const std::string solution = drive::LoadSolutions("px").at(level).input;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        drive::StartLevel(driver, "px", level);
        std::istringstream moves(solution);
        // The solution is a list of moves parted by white space; each word is one move.
        for (std::string move; moves >> move;) {
            drive::PlayPellimor(driver, move);
            // Steps until the next move is on offer. The test for play ends the loop after the
            // winning move, when there may be no next one.
            while (ChaserGameControl::Inst->IsPlaying() && !ChaserGameControl::Inst->OffersMoves()) {
                const auto start = std::chrono::steady_clock::now();
                driver.Step();
                milliseconds.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
        }
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    // Multiplying first keeps the integer division exact enough: 1,000 frames give index 990, the
    // 991st fastest.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(LogicOfAFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
