#include <benchmark/benchmark.h>

#include "drive/players/players.h"
#include "drive/replay.h"
#include "games/untangle/controller.h"

namespace {

using Knotwhirl::KnotwhirlGameMain;

constexpr int largestLevel = 50;

// The budget is 0.1 ms, tangled or not; the solved board is the dearer, since no search ends early.
void CrossingCount(benchmark::State& state) {
    drive::Driver driver({.debug = true, .pastTutorial = true});
    drive::StartLevel(driver, "kw", largestLevel);
    if (state.range(0)) drive::WinLevel(driver, "kw", drive::LoadSolutions("kw").at(largestLevel).input);
    for (auto _ : state) benchmark::DoNotOptimize(KnotwhirlGameMain::Instance->Rules().UpdateLineStatus());
}
BENCHMARK(CrossingCount)->ArgName("solved")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A frame in the middle of a swap. The budget is 0.5 ms at the median.
void LogicOfAFrame(benchmark::State& state) {
    drive::Driver driver({.debug = true, .pastTutorial = true});
    drive::StartLevel(driver, "kw", largestLevel);
    for (auto _ : state) {
        if (KnotwhirlGameMain::Instance->Rules().CanControl()) {
            state.PauseTiming();
            drive::PlayKnotwhirl(driver, "0-20");
            state.ResumeTiming();
        }
        driver.Step();
    }
}
BENCHMARK(LogicOfAFrame)->Iterations(600)->Repetitions(9)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);

} // namespace
