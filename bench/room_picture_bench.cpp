#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "housing/art/design/room_views.h"
#include "housing/art/room_catalogue.h"
#include "housing/art/room_picture.h"
#include "platform/window.h"

namespace {

using namespace housing;

constexpr int bedroom = 1, bed = 3;

// On one core, at the overview's and the zoomed room's pixels to a unit.
void RenderRoom(benchmark::State& state) {
    const engine::StillScene scene{DesignOf(bedroom).Furnished(AllOf(3)), {RoomCamera(state.range(0))}};
    for (auto _ : state) benchmark::DoNotOptimize(RenderStill(scene));
}
BENCHMARK(RenderRoom)->Arg(26)->Arg(79)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

// From choosing another variant of a zoomed room's largest piece, with nothing cached, until it starts to show.
void TryAnotherVariant(benchmark::State& state) {
    const engine::StageFit fit(engine::designStage);
    const platform::Window window(platform::Window::Kind::Offscreen, "", fit.window);
    engine::Renderer renderer;
    engine::World world;
    engine::Object& object = world.Root().Child("Room");
    object.SetScale(6.6f);
    RoomPicture& room = object.Add<RoomPicture>(bedroom);
    Furnishing furnishing = AllOf(2);
    room.Show(furnishing);
    renderer.DrawCompletely(world.Root(), fit);
    furnishing[bed] = 3;
    for (auto _ : state) {
        room.Show(furnishing);
        while (!renderer.Draw(world.Root(), fit).changed) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        glFinish();
    }
}
BENCHMARK(TryAnotherVariant)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
