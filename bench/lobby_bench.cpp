/*
 * Measures what a player notices in the lobby of a finished house: the cost of ordinary frames, of
 * the frames after a touch, and the delay until a newly chosen variant shows. Each benchmark calls
 * MoveIn first, which saves the finished house through a running app and restarts it. FullPage and
 * Touch rely on the costs that DrawFrame returns, while TryVariant reads pixels back from the
 * shared renderer and compares them.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "app/app.h"
#include "drive/furnished_house.h"
#include "drive/graphics.h"
#include "drive/mansion.h"
#include "drive/screen_reading.h"
#include "engine/input/input.h"
#include "engine/render/view.h"
#include "housing/art/room_picture.h"
#include "housing/rooms/room.h"
#include "housing/rooms/room_slot.h"
#include "housing/world/housing_manager.h"

namespace {

using drive::Driver;
using drive::FrameCost;

// A player who owns every piece, in the overview of the first page, with its pictures made. With `lively` every
// animal has a motion and is playing it.
void MoveIn(Driver& driver, bool lively = false) {
    drive::SettleLobby(driver);
    drive::SaveCompleteRooms(DEFINE::MAX_THEME, housing::variantC);
    // Each animal gets one motion, and the numbers wrap round: with four motions, animal 5 would
    // get motion 1. The flag is set before the save call, which is handed only the two indices.
    for (int animal = 0; lively && animal < DEFINE::MAX_THEME; ++animal) {
        GLOBAL::bBuyMotion[animal][animal % DEFINE::MAX_MOTION] = true;
        DataMgr::Inst->SaveBoolBuyMotion(animal, animal % DEFINE::MAX_MOTION);
    }
    // The restart brings the lobby up from what was just saved, so it has to come after all the
    // saving, with one frame between for the app to end with the changes in place.
    driver.Step();
    driver.Restart();
    drive::SettleLobby(driver);
    for (int frame = 0; frame < 180; ++frame) driver.DrawFrame();
}

app::Options Owner() {
    return {.host = {.settings = {"ads.interstitial="}}, .pastTutorial = true};
}

// Sorts its own copy, so callers can ask for several parts of the same frames. The list must not
// be empty; 600 frames give index 300, the slower of the middle two.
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
    // The button is looked up after MoveIn, when the lobby has its final layout; at(0) throws if
    // none can be reached.
    const engine::Vec2 from = drive::ReachableButtons(button).at(0).point;
    engine::Input& input = engine::GetInput();
    // The whole gesture is queued before the first timed frame, so its handling falls within the
    // measured ones. A travel of 0 makes it a tap, and -300 a drag to the left.
    input.QueueDown(0, from);
    input.QueueMove(0, from + engine::Vec2(travel, 0));
    input.QueueUp(0);
    std::vector<FrameCost> frames;
    for (auto _ : state) frames.push_back(driver.DrawFrame());
    state.counters["frame_ms"] = Median(frames, &FrameCost::frameMs);
    // The longest logic and the longest frame are sought separately and may come from different
    // frames.
    state.counters["longest_logic_ms"] = std::ranges::max(frames, {}, &FrameCost::logicMs).logicMs;
    state.counters["longest_ms"] = std::ranges::max(frames, {}, &FrameCost::frameMs).frameMs;
}
BENCHMARK_CAPTURE(Touch, scroll_a_page, "TouchEditRoom:0", -300)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Touch, zoom_in, "TouchEditRoom:0", 0)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Touch, open_the_collection, "TouchShop", 0)->Iterations(60)->Unit(benchmark::kMillisecond);

// The few pixels on screen round a stage point.
engine::Picture Glimpse(const Driver& driver, engine::Vec2 point) {
    constexpr int side = 8;
    // The point becomes the middle of the square: pixel (100, 200) gives the corner (96, 196).
    const glm::ivec2 corner = glm::ivec2(driver.Fit().ToPointer(point)) - side / 2;
    return drive::SharedRenderer().Read().Cropped(corner.x, corner.y, side, side);
}

// Both pictures must have the same size, since the length of the first also indexes the second.
int Difference(const engine::Picture& a, const engine::Picture& b) {
    int sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(a.rgba[i] - b.rgba[i]);
    return sum;
}

// At the game's own pace: the milliseconds from a touch on another variant's card until that piece of the zoomed
// room has gone nine tenths of the way to its new look.
double TryVariant(Driver& driver, int piece) {
    using Clock = std::chrono::steady_clock;
    const auto drawAll = [&] { drive::SharedRenderer().DrawCompletely(driver.App().world.Root(), driver.Fit()); };
    drive::OpenChooser(driver, piece);
    driver.Wait(0.5f);
    // Drawn completely, so that the comparison starts from the finished old look and not from a
    // picture still being made.
    drawAll();
    const housing::RoomPicture& room = *Common::NewLobby::scHousingMgr::Inst->SelectedSlot().room->picture;
    const engine::Vec2 point = engine::StagePoint(*room.object, {room.TapPoint(piece), 0});
    const engine::Picture before = Glimpse(driver, point);

    std::vector<std::pair<double, engine::Picture>> frames;
    const auto start = Clock::now();
    // A piece that shows variantC gets card 1 and any other gets card 2, so the press always asks
    // for a change.
    driver.Press(room.Shown()[piece] == housing::variantC ? "TouchEquipBtn:1" : "TouchEquipBtn:2");
    for (int frame = 1; frame <= 40; ++frame) {
        driver.DrawFrame();
        frames.emplace_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
                            Glimpse(driver, point));
        // The deadlines are counted from the start, so one slow frame does not push back the rest;
        // 40 frames span about 667 ms.
        std::this_thread::sleep_until(start + frame * std::chrono::microseconds(16667));
    }
    drawAll();
    const engine::Picture after = Glimpse(driver, point);
    // The glimpses can be judged only now, because the finished new look was not known while they
    // were taken. If the full change sums to 1,000, the first glimpse at 900 or more gives the
    // answer.
    for (const auto& [milliseconds, glimpse] : frames) {
        if (10 * Difference(glimpse, before) >= 9 * Difference(after, before)) return milliseconds;
    }
    // No frame came close enough, so the time of the last one stands in as a lower bound.
    return frames.back().first;
}

// The largest piece of every room, never drawn before.
void TryAnotherVariant(benchmark::State& state) {
    Driver driver(Owner());
    MoveIn(driver);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        // The number of results so far is the room to enter: 0 at first, then one more each time.
        // The fixed count of iterations keeps it below MAX_THEME.
        drive::EnterRoom(driver, milliseconds.size());
        milliseconds.push_back(TryVariant(driver, housing::ShowpieceOf(housing::SelectedTheme())));
        driver.Press("TouchConfirm");
        drive::SettleLobby(driver);
        drive::LeaveRoom(driver);
    }
    std::ranges::sort(milliseconds);
    state.counters["shown_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["slowest_ms"] = milliseconds.back();
}
BENCHMARK(TryAnotherVariant)->Iterations(DEFINE::MAX_THEME)->Unit(benchmark::kSecond);

} // namespace
