#include <benchmark/benchmark.h>

#include "drive/level_changes.h"
#include "drive/mansion.h"
#include "drive/reports.h"

using namespace drive;

namespace {

constexpr int levelChanges = 500;
constexpr int warmUpChanges = 60; // Ten levels of each game, so that every game's assets are loaded once.

// Whether playing on holds more and more memory: what the process holds after 500 level changes, through all six
// games in turn, against what it held once each game had been seen. The heap in use leaves out what the allocator
// keeps for later, so it tells a leak from memory that is merely not given back.
void LevelChanges(benchmark::State& state) {
    Driver driver({.host = {.settings = {"ads.interstitial="}}, .pastTutorial = true});
    SettleLobby(driver);
    double warmMb = 0, halfMb = 0, lastMb = 0, mostMb = 0, warmHeapMb = 0, lastHeapMb = 0;
    for (auto _ : state) {
        for (int change = 0; change < levelChanges; ++change) {
            ChangeLevel(driver, change);
            lastMb = ResidentKb() / 1024.0;
            lastHeapMb = HeapInUseKb() / 1024.0;
            mostMb = std::max(mostMb, lastMb);
            if (change + 1 == warmUpChanges) warmMb = lastMb, warmHeapMb = lastHeapMb;
            if (change + 1 == levelChanges / 2) halfMb = lastMb;
        }
    }
    state.counters["warm_mb"] = warmMb;
    state.counters["last_mb"] = lastMb;
    state.counters["peak_mb"] = mostMb;
    state.counters["growth_mb"] = lastMb - warmMb;
    // Near nought if the growth is a cache filling up once, not a leak.
    state.counters["second_half_growth_mb"] = lastMb - halfMb;
    state.counters["heap_growth_mb"] = lastHeapMb - warmHeapMb;
}
BENCHMARK(LevelChanges)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
