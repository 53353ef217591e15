#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "drive/furnished_house.h"
#include "drive/mansion.h"
#include "drive/reports.h"

using namespace drive;

namespace {

// A command, and the buttons pressed after it, that lead from the lobby of a finished house to a screen.
struct Screen {
    const char* name;
    const char* console;
    std::vector<const char*> presses;
};

const Screen screens[] = {
    {"Lobby"},
    {"Room", nullptr, {"TouchEditRoom:0"}},
    {"GameList", nullptr, {"TouchGame"}},
    {"Shop", nullptr, {"TouchCashShop"}},
    {"Collection", nullptr, {"TouchShop"}},
    {"Achievements", nullptr, {"TouchAchive"}},
    {"Rondabel", "game rb 110"},
    {"Glimmerax", "game gm 70"},
    {"Pellimor", "game px 200"},
    {"Quorzel", "game qz 200"},
    {"Flumpet", "game fmp 144"},
    {"Knotwhirl", "game kw 50"},
    {"ClearSlide", "game rb 2", {"TouchLevelSkip"}},
};

using Clock = std::chrono::steady_clock;

// At the game's own pace, since pictures are made in the background meanwhile.
std::vector<double> DrawFrames(Driver& driver, int count) {
    std::vector<double> milliseconds;
    for (auto next = Clock::now(); std::ssize(milliseconds) < count; std::this_thread::sleep_until(next)) {
        milliseconds.push_back(driver.DrawFrame().frameMs);
        next += std::chrono::microseconds(16667);
    }
    return milliseconds;
}

// Everything is drawn, so the longest frame includes the screen's building and the first rasters of its art.
double Enter(Driver& driver, const Screen& screen) {
    double longest = 0;
    const auto measure = [&](const std::function<void()>& step, int frames) {
        const auto start = Clock::now();
        step();
        const double stepMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::vector<double> milliseconds = DrawFrames(driver, frames);
        milliseconds.front() += stepMs;
        longest = std::max(longest, std::ranges::max(milliseconds));
    };
    if (screen.console) measure([&] { driver.Console(screen.console); }, 130);
    for (const char* button : screen.presses) measure([&] { driver.Press(button); }, screen.console ? 300 : 60);
    return longest;
}

// The time reported is the median frame once the screen has settled.
void Show(benchmark::State& state, const Screen& screen) {
    Driver driver({.debug = true, .pastTutorial = true});
    SaveCompleteRooms(DEFINE::MAX_THEME, housing::variantC);
    driver.Step();
    driver.Restart();
    SettleLobby(driver);
    DrawFrames(driver, 90);
    state.counters["longestEnteringMs"] = Enter(driver, screen);
    for (auto _ : state) {
        std::vector<double> milliseconds = DrawFrames(driver, 120);
        std::ranges::sort(milliseconds);
        state.SetIterationTime(milliseconds[milliseconds.size() / 2] / 1000);
    }
    state.counters["residentMb"] = ResidentKb() / 1024.0;
}

const bool registered = [] {
    for (const Screen& screen : screens) {
        benchmark::RegisterBenchmark(screen.name, Show, screen)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
