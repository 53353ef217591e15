/*
 * Times the game on its largest level, first rebuilding the board and then stepping with the ball
 * in motion, and finally replays a smaller level from start to win. The first two start their app
 * before the timed loop, while the replay pays for a new app in every iteration.
 */
#include <benchmark/benchmark.h>

#include "drive/players/players.h"
#include "drive/replay.h"
#include "engine/core/rng.h"
#include "engine/scene/time.h"
#include "games/pinsweep/ball.h"
#include "games/pinsweep/board_builder.h"
#include "games/pinsweep/controller.h"

using namespace drive;
using RB::Main::rbMain;

namespace {

constexpr int largestLevel = 110;
const app::Options options{.debug = true, .pastTutorial = true};

void BuildTheLargestBoard(benchmark::State& state) {
    Driver driver(options);
    StartLevel(driver, "rb", largestLevel);
    for (auto _ : state) {
        rbMain::Inst->ReStartLevel();
        // Timed with the restart, so that work left to the next frame counts too.
        driver.Step();
    }
}

void FrameWithTheBallRolling(benchmark::State& state) {
    Driver driver(options);
    StartLevel(driver, "rb", largestLevel);
    engine::Rng rng;
    for (auto _ : state) {
        // Up and down only, so that the level never ends.
        rbMain::Inst->ball->MoveBall(rng.Chance(0.5f) ? RB::DIR::UP : RB::DIR::DOWN);
        driver.Step();
    }
}

// As `verify` does it: a new app and save for the level.
void ReplayALevel(benchmark::State& state) {
    const std::string input = LoadSolutions("rb").at(55).input;
    double gameSeconds = 0;
    for (auto _ : state) {
        Driver driver(options);
        StartLevel(driver, "rb", 55);
        WinLevel(driver, "rb", input);
        // The whole reading is added with no start subtracted, which relies on the clock beginning
        // at zero with each new app.
        gameSeconds += engine::Time::Unscaled();
    }
    state.counters["timesRealTime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

BENCHMARK(BuildTheLargestBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithTheBallRolling)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReplayALevel)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
