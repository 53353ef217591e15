#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "../tests/support/loopback_server.h"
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
    explicit Backlog(const std::string& url) : host({.dataFolder = data.path, .settings = {"appevent.url=" + url}}) {
        AppEventMgr::Initialize("bench", nullptr);
        for (int event = 0; event < 1000; ++event) QueueLevelClear();
    }

    TempFolder data;
    platform::Host host;
    engine::World world;
};

// The mean hides a single frame that waits, so the longest is reported beside it.
template <typename Frame>
void TimeFrames(benchmark::State& state, Frame frame) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    Milliseconds longest{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        longest = std::max<Milliseconds>(longest, std::chrono::steady_clock::now() - start);
    }
    state.counters["longest_ms"] = longest.count();
}

// Goal: 5 ms.
void FrameThatQueuesAnEvent(benchmark::State& state) {
    Backlog backlog(LoopbackServer::DeadUrl());
    TimeFrames(state, [&] {
        QueueLevelClear();
        backlog.world.Step();
    });
}
BENCHMARK(FrameThatQueuesAnEvent)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// Refused at once: the retries, 3 s more apart each time, fall within these frames, and none waits for the network.
void FrameWithTheServerDown(benchmark::State& state) {
    Backlog backlog(LoopbackServer::DeadUrl());
    TimeFrames(state, [&] { backlog.world.Step(); });
}
BENCHMARK(FrameWithTheServerDown)->Iterations(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Taken in and never answered: the first send stays open through every frame.
void FrameWithTheServerSilent(benchmark::State& state) {
    LoopbackServer server;
    server.KeepWaiting();
    Backlog backlog(server.Url());
    TimeFrames(state, [&] {
        QueueLevelClear();
        backlog.world.Step();
    });
}
BENCHMARK(FrameWithTheServerSilent)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
