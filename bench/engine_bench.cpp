#include <benchmark/benchmark.h>

#include "drive/graphics.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

// The budget is 0.2 ms for the frame's logic, with or without a sprite on each object. The drawn rows add what the
// renderer spends to find that nothing changed: it collects the whole tree again every frame.
void TenThousandIdleObjects(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) {
        Object& object = CreateObject("idle");
        if (state.range(1)) object.Add<Sprite>("icons/star");
    }
    world.Step();
    const StageFit fit(designStage);
    drive::SharedRenderer().DrawCompletely(world.Root(), fit);
    for (auto _ : state) {
        world.Step();
        if (state.range(0)) benchmark::DoNotOptimize(drive::SharedRenderer().Draw(world.Root(), fit));
    }
}

Routine Spin(Object* object) {
    for (;; ++object->rotation.z) co_await NextFrame();
}

void ThousandRoutinesAndThousandTweens(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        Object& object = CreateObject("busy");
        object.Add<Component>().StartRoutine(Spin(&object));
        TweenMove(object, {1, 2, 3}, 1).Loops(forever, Loop::Yoyo);
    }
    for (auto _ : state) world.Step();
}

void FiveHundredSpritesAndFiftyTexts(benchmark::State& state) {
    World world;
    Object& root = CreateObject("root");
    for (int i = 0; i < 550; ++i) {
        Object& piece = root.Child("piece", {.at = {i % 25 * 28 - 350, i / 25 * 55 - 600}});
        i % 11 == 0 ? void(piece.Add<Text>(std::to_string(i))) : void(piece.Add<Sprite>("icons/star"));
    }
    for (auto _ : state) {
        root.position.x = 1 - root.position.x; // Everything moves, so everything is redrawn.
        state.counters["drawCalls"] = drive::SharedRenderer().Draw(root, StageFit(designStage)).drawCalls;
    }
}

BENCHMARK(TenThousandIdleObjects)
    ->ArgNames({"drawn", "sprite"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ThousandRoutinesAndThousandTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(FiveHundredSpritesAndFiftyTexts)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
