#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>

#include "app/app.h"
#include "drive/furnished_house.h"
#include "drive/graphics.h"
#include "drive/mansion.h"
#include "drive/reports.h"

using namespace drive;

namespace {

// What seeing all of a finished house adds to the lobby's memory, with every picture still to be made. It is a program
// of its own, because a process keeps much of what another benchmark has freed.
void SeeEverything(benchmark::State& state) {
    Driver driver({.host = {.settings = {"ads.interstitial="}}, .pastTutorial = true});
    SettleLobby(driver);
    SaveCompleteRooms(DEFINE::MAX_THEME, housing::variantC);
    driver.Step();
    driver.Restart();
    SettleLobby(driver);

    double mostMb = 0;
    const auto look = [&] {
        SharedRenderer().DrawCompletely(driver.App().world.Root(), driver.Fit());
        mostMb = std::max(mostMb, ResidentKb() / 1024.0);
    };
    look();
    const double lobbyMb = mostMb;
    for (auto _ : state) {
        for (int page = 1; page < DEFINE::ROOM_PAGE_MAX; ++page) {
            TurnToPage(driver, page);
            look();
        }
        state.counters["pages_add_mb"] = mostMb - lobbyMb;
        driver.PressWhenReady("TouchShop");
        for (const char* tab : {"TouchTabBtn:0", "TouchTabBtn:1"}) {
            driver.PressWhenReady(tab);
            driver.Wait(0.5f);
            for (int theme = 0; theme < DEFINE::MAX_THEME; ++theme) {
                ScrollTo(driver, fmt::format("TouchSlot:{}", theme));
                look();
            }
        }
    }
    state.counters["lobby_mb"] = lobbyMb;
    state.counters["all_add_mb"] = mostMb - lobbyMb;
}
BENCHMARK(SeeEverything)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
