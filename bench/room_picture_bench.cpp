#include <benchmark/benchmark.h>

#include "housing/art/design/room_views.h"
#include "housing/art/room_catalogue.h"

namespace {

using namespace housing;

constexpr int bedroom = 1;

// On one core, at the overview's and the zoomed room's pixels to a unit.
void RenderRoom(benchmark::State& state) {
    const engine::StillScene scene{DesignOf(bedroom).Furnished(AllOf(3)), {RoomCamera(state.range(0))}};
    for (auto _ : state) benchmark::DoNotOptimize(RenderStill(scene));
}
BENCHMARK(RenderRoom)->Arg(26)->Arg(79)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

} // namespace
