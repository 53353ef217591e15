#include <benchmark/benchmark.h>

#include "app/app.h"
#include "drive/graphics.h"
#include "drive/mansion.h"
#include "drive/replay.h"
#include "drive/reports.h"
#include "global/global.h"
#include "popups/games/game_table.h"

using namespace drive;
using QF::Global::DEFINE::GAMETYPE;
namespace DEFINE = QF::Global::DEFINE;

namespace {

constexpr int levelChanges = 500;
constexpr int warmUpChanges = 60; // Ten levels of each game, so that every game's assets are loaded once.

// Whether playing on holds more and more memory: what the process holds after 500 level changes, through all six
// games in turn, against what it held once each game had been seen. Each level is drawn, so that its pictures and
// meshes are made.
void LevelChanges(benchmark::State& state) {
    Driver driver({.host = {.settings = {"ads.interstitial="}}, .pastTutorial = true});
    SettleLobby(driver);
    double warmMb = 0, halfMb = 0, lastMb = 0, mostMb = 0;
    for (auto _ : state) {
        for (int change = 0; change < levelChanges; ++change) {
            const auto game = static_cast<GAMETYPE>(change % int(GAMETYPE::NUM));
            StartLevel(driver, Common::Popup::RowOf(game).code, 1 + change / 6 % DEFINE::MAX_LEVEL[game]);
            driver.Wait(1);
            SharedRenderer().DrawCompletely(driver.App().world.Root(), driver.Fit());
            lastMb = ResidentKb() / 1024.0;
            mostMb = std::max(mostMb, lastMb);
            if (change + 1 == warmUpChanges) warmMb = lastMb;
            if (change + 1 == levelChanges / 2) halfMb = lastMb;
        }
    }
    state.counters["warm_mb"] = warmMb;
    state.counters["last_mb"] = lastMb;
    state.counters["peak_mb"] = mostMb;
    state.counters["growth_mb"] = lastMb - warmMb;
    // Near nought if the growth is a cache filling up once, not a leak.
    state.counters["second_half_growth_mb"] = lastMb - halfMb;
}
BENCHMARK(LevelChanges)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
