#include <benchmark/benchmark.h>

#include "../tests/support/temp_folder.h"
#include "engine/scene/world.h"
#include "platform/host.h"
#include "services/app_events/client.h"

namespace {

using namespace Orvane::AppEvent;

void QueueLevelClear() {
    AppEventMgr::LevelClearEvent(std::vector{EvParam("level", 17), EvParam("game_type", "Rondabel"),
                                             EvParam("used_moves", 12), EvParam("elapsed_time", 41.25)});
}

// A client with 1,000 events that it cannot send.
struct Backlog {
    Backlog() {
        AppEventMgr::Initialize("bench", nullptr);
        for (int event = 0; event < 1000; ++event) QueueLevelClear();
    }

    TempFolder data;
    platform::Host host{{.dataFolder = data.path, .settings = {"appevent.url=http://127.0.0.1:1/"}}};
    engine::World world;
};

// Goal: 5 ms.
void FrameThatQueuesAnEvent(benchmark::State& state) {
    Backlog backlog;
    for (auto _ : state) {
        QueueLevelClear();
        backlog.world.Step();
    }
}
BENCHMARK(FrameThatQueuesAnEvent)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// The retries fall within these frames; none waits for the network.
void FrameWithTheServerDown(benchmark::State& state) {
    Backlog backlog;
    for (auto _ : state) backlog.world.Step();
}
BENCHMARK(FrameWithTheServerDown)->Iterations(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
