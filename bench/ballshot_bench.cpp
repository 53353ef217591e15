/*
 * Times the ball-shooting game by the frame, by the shot and by the generated quiz. The first two
 * benchmarks each own an EndlessLevel, which opens a level through the driver and then alters its
 * board through Board::Inst, so the level must be up before either touches the board. The quiz
 * uses another scene and no driver steps inside its loop.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "drive/players/glimmerax.h"
#include "engine/scene/world.h"
#include "framework/framework.h"
#include "games/ballshot/board_logic.h"
#include "games/ballshot/variants/look_ahead_logic.h"

namespace {

using Board = Game::InGameLogicsPhysXThreeBalls;

// Level 56 has four balls and all four kinds of obstacle; here it has moves without end and stars out of reach.
class EndlessLevel {
public:
    EndlessLevel() {
        driver.Console("game gm 56");
        // The slide must be seen open first: the popup flag could still be false right after the
        // command, and the wait for it to close would then end at once.
        driver.AwaitPopup(DEFINE::POPUP::SLIDE_LEVEL);
        driver.Await("the slide to close", [] { return !GLOBAL::bPopupShow; });
        Board::Inst->iRemainMoves = 1'000'000;
        Board::Inst->_diamonds.front()->position.x = 100;
    }

    drive::Driver driver{{.debug = true, .pastTutorial = true}};
};

// Budget: 0.5 ms at the median.
void FrameWithFourBallsInFlight(benchmark::State& state) {
    EndlessLevel level;
    level.driver.Drag({0, 0}, {70, -160});
    engine::Rng rng(1);
    std::vector<double> frames;
    for (auto _ : state) {
        // A ball slower than 30 is sent off at 90 in a random direction. This happens before the
        // clock starts, so no frame times a board at rest.
        for (const auto& ball : Board::Inst->_fixedDragAppliedBodies)
            if (glm::length(ball->velocity) < 30) ball->velocity = engine::Direction(rng.Range(0.f, 360.f)) * 90.f;
        const auto start = std::chrono::steady_clock::now();
        level.driver.Step();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
}
BENCHMARK(FrameWithFourBallsInFlight)->Unit(benchmark::kMillisecond);

// Budget: 100 game seconds a second.
void ShotsWithoutDrawing(benchmark::State& state) {
    EndlessLevel level;
    engine::Rng rng(1);
    // Read after the level has loaded, so that only the seconds played by shots enter the rate.
    const double start = engine::Time::Unscaled();
    for (auto _ : state) drive::PlayShot(level.driver, {0, engine::Direction(rng.Range(0.f, 360.f)) * 175.f});
    state.counters["game_seconds"] = {engine::Time::Unscaled() - start, benchmark::Counter::kIsRate};
}
BENCHMARK(ShotsWithoutDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

// Budget: 16 ms.
void LookAheadQuiz(benchmark::State& state) {
    drive::Driver driver({.scene = "InGameLogicsOld"});
    driver.Wait(1);
    const auto& settings = *engine::FindComponent<PhysicsWorldComponent>();
    const float power = engine::FindComponent<Game::InGameLogicsOld>()->sling.shootingPower;
    Game::PhysicsSimulator simulator;
    for (auto _ : state) benchmark::DoNotOptimize(simulator.generateLeveledQuiz(settings, power, 3, 10, 10, 3));
}
BENCHMARK(LookAheadQuiz)->Unit(benchmark::kMillisecond);

} // namespace
