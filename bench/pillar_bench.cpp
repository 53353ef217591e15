/*
 * Replays the solution of the level with the most pieces and times each frame's logic. The
 * callback given to OneFinger steps the app once, records the time and tells whether play goes on,
 * so playing and measuring share one loop. Starting the app and the level stays out of the
 * reported time.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "drive/players/pillar_touches.h"
#include "drive/replay.h"
#include "engine/scene/time.h"
#include "games/pillar/level_field.h"

namespace {

int BusiestLevel() {
    std::vector<std::size_t> pieceCounts;
    for (int index = 0; index < 160; ++index) pieceCounts.push_back(pillar::LoadLevel(index).pieces.size());
    // Loading counts from 0 and level numbers from 1: a maximum at index 41 means level 42. On a
    // tie the earliest level wins.
    return static_cast<int>(std::ranges::max_element(pieceCounts) - pieceCounts.begin()) + 1;
}

// The whole app plays the level's solution. A frame's logic may take 0.5 ms, and has to run 100 times faster than real
// time.
void FlumpetBusiestLevel(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int level = BusiestLevel();
    const pillar::Touches touches = pillar::ParseTouches(drive::LoadSolutions("fmp").at(level).input, "solution");
    std::vector<double> frameSeconds;
    double total = 0;
    for (auto _ : state) {
        drive::Driver driver({.debug = true, .pastTutorial = true});
        drive::StartLevel(driver, "fmp", level);
        const double before = total;
        pillar::OneFinger([&] {
            const auto start = Clock::now();
            driver.Step();
            // emplace_back returns the new element, so one expression both stores the time and
            // adds it.
            total += frameSeconds.emplace_back(std::chrono::duration<double>(Clock::now() - start).count());
            return pillar::LevelField::IsPlaying();
        }).Play(touches);
        // The total runs on through all iterations, so this one's share is the difference.
        state.SetIterationTime(total - before);
    }
    std::ranges::sort(frameSeconds);
    state.counters["level"] = level;
    state.counters["medianFrameMs"] = frameSeconds[frameSeconds.size() / 2] * 1000;
    state.counters["timesRealTime"] = frameSeconds.size() * engine::Time::frameSeconds / total;
}
BENCHMARK(FlumpetBusiestLevel)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
