#include <benchmark/benchmark.h>

#include <algorithm>

#include "drive/furnished_house.h"
#include "drive/mansion.h"
#include "drive/screen_reading.h"
#include "engine/input/input.h"

namespace {

using drive::Driver;
using drive::FrameCost;

// A player who owns every piece, in the overview of the first page, with its pictures made. With `lively` every
// animal has a motion and is playing it.
void MoveIn(Driver& driver, bool lively = false) {
    drive::SettleLobby(driver);
    drive::SaveCompleteRooms(DEFINE::MAX_THEME, housing::variantC);
    for (int animal = 0; lively && animal < DEFINE::MAX_THEME; ++animal) {
        GLOBAL::bBuyMotion[animal][animal % DEFINE::MAX_MOTION] = true;
        DataMgr::Inst->SaveBoolBuyMotion(animal, animal % DEFINE::MAX_MOTION);
    }
    driver.Step();
    driver.Restart();
    drive::SettleLobby(driver);
    for (int frame = 0; frame < 180; ++frame) driver.DrawFrame();
}

app::Options Owner() {
    return {.host = {.settings = {"ads.interstitial="}}, .pastTutorial = true};
}

double Median(std::vector<FrameCost> frames, double FrameCost::*part) {
    std::ranges::sort(frames, {}, part);
    return frames[frames.size() / 2].*part;
}

void FullPage(benchmark::State& state) {
    Driver driver(Owner());
    MoveIn(driver, state.range(0) != 0);
    std::vector<FrameCost> frames;
    for (auto _ : state) frames.push_back(driver.DrawFrame());
    state.counters["logic_ms"] = Median(frames, &FrameCost::logicMs);
    state.counters["frame_ms"] = Median(frames, &FrameCost::frameMs);
}
BENCHMARK(FullPage)->ArgName("lively")->Arg(0)->Arg(1)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

// The frames of a touch and of the second after it. The pictures that it brings up have never been made.
void Touch(benchmark::State& state, const char* button, float travel) {
    Driver driver(Owner());
    MoveIn(driver);
    const engine::Vec2 from = drive::ReachableButtons(button).at(0).point;
    engine::Input& input = engine::GetInput();
    input.QueueDown(0, from);
    input.QueueMove(0, from + engine::Vec2(travel, 0));
    input.QueueUp(0);
    std::vector<FrameCost> frames;
    for (auto _ : state) frames.push_back(driver.DrawFrame());
    state.counters["frame_ms"] = Median(frames, &FrameCost::frameMs);
    state.counters["longest_logic_ms"] = std::ranges::max(frames, {}, &FrameCost::logicMs).logicMs;
    state.counters["longest_ms"] = std::ranges::max(frames, {}, &FrameCost::frameMs).frameMs;
}
BENCHMARK_CAPTURE(Touch, scroll_a_page, "TouchEditRoom:0", -300)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Touch, zoom_in, "TouchEditRoom:0", 0)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Touch, open_the_collection, "TouchShop", 0)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace
