/*
 * Runs tweens, sequences, shakes and an animator for a counted number of steps, then checks the
 * fields they write and the callbacks they made. The durations fit sixty steps a second, so 0.5 s
 * takes 30 steps. The tests share a fixture whose counter shows whether a completion callback ran.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "support/steps.h"

using namespace engine;

namespace {

struct Tweens : testing::Test {
    World world;
    // Members are initialised in the order of their declaration and CreateObject is given no
    // world, so world has to stand above object.
    Object& object = CreateObject("target");
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndEndExactly) {
    TweenMoveX(object, 0.3f, 1).With(Ease::Linear).Delay(0.5f).OnComplete(count);
    Step(29);
    // One step of the delay is left, so the tween must read -0.3 as its start; 30 steps into the
    // move it is halfway to 0.3, at 0.
    object.position.x = -0.3f;
    Step(31);
    EXPECT_NEAR(object.position.x, 0, 1e-4f);
    Step(29);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(object.position.x, 0.3f);
    Step(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, SequencesChainJoinAndLoop) {
    // A round lasts 0.5 + 0.25 + 0.25 = 1 s, as the joined scaling runs beside the first move.
    // Step 44 falls in the interval after the callback, and three rounds end by step 180.
    Sequence(object)
        .Append(TweenMoveX(object, 4, 0.5f))
        .Join(TweenScale(object, 2, 0.25f))
        .AppendCallback(count)
        .AppendInterval(0.25f)
        .Append(TweenMoveX(object, 0, 0.25f))
        .Loops(3);
    Step(15);
    EXPECT_EQ(object.scale.x, 2);
    Step(29);
    EXPECT_EQ(object.position.x, 4);
    EXPECT_EQ(calls, 1);
    Step(200);
    EXPECT_EQ(object.position.x, 0);
    EXPECT_EQ(calls, 3);
}

TEST_F(Tweens, AYoyoComesBack) {
    TweenMoveY(object, 1, 0.5f).Loops(2, Loop::Yoyo);
    Step(30);
    EXPECT_NEAR(object.position.y, 1, 1e-3f);
    Step(30);
    EXPECT_EQ(object.position.y, 0);
}

TEST_F(Tweens, EndSilentlyWithTheirTargetOrOwner) {
    Object &owner = CreateObject("owner"), &other = CreateObject("other");
    TweenMoveX(other, 1, 0.2f).OwnedBy(owner).OnComplete(count);
    TweenMoveY(other, 1, 0.2f).OwnedBy(object).OnComplete(count);
    Sequence(object).AppendCallback([this] { object.Destroy(); }).Append(TweenMoveX(object, 1, 0.1f)).OnComplete(count);
    // Killed by owner before the first step, so other.position.x stays exactly 0.
    KillTweens(owner);
    Step(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(other.position.x, 0);
}

TEST_F(Tweens, MayDestroyTheirOwnTargetFromTheirCallbacks) {
    Object &onUpdate = CreateObject("on update"), &onComplete = CreateObject("on complete");
    TweenMoveX(onUpdate, 1, 0.5f).OnUpdate([&] { onUpdate.Destroy(); }).OnComplete(count);
    TweenMoveX(onComplete, 1, 0.1f).OnComplete([&] { onComplete.Destroy(); });
    TweenMoveY(onComplete, 1, 0.5f).OnComplete(count);
    const Ref<Object> first = onUpdate, second = onComplete;
    Step(40);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(calls, 0);
}

TEST_F(Tweens, ShakesLeaveTheFieldAsItWasWhenOverlappedOrKilled) {
    PunchScale(object, 0.5f, 0.3f);
    Step(3);
    // Starts while the first punch has the scale displaced; taking that scale for the resting one
    // would leave an offset behind.
    const Tween second = PunchScale(object, 0.5f, 0.3f);
    Step(2);
    EXPECT_GT(glm::abs(object.scale.x - 1), 0.05f);
    second.Kill();
    Step(30);
    EXPECT_NEAR(object.scale.x, 1, 1e-5f);
}

TEST_F(Tweens, OneWithAnIdWaitsAndRestartsFromItsFirstStart) {
    TweenMoveX(object, 1, 0.5f).With(Ease::Linear).Id("show").OnComplete(count);
    Step(60);
    EXPECT_EQ(object.position.x, 0);
    for (int run = 1; run <= 2; ++run) {
        // The second run must pass 0.5 too: had it read its start anew, it would begin at 1 and
        // stay there.
        RestartTweens(object, "show");
        Step(15);
        EXPECT_NEAR(object.position.x, 0.5f, 1e-4f);
        Step(30);
        EXPECT_EQ(calls, run);
    }
}

TEST_F(Tweens, AnAnimatorFollowsTriggersAndReportsUnknownStates) {
    Animator& animator = object.Add<Animator>()
                             .Define("Idle", {.loops = true})
                             .Define("Hop", {0.5f, false, [](Object& self, float t) { self.position.y = t; }, "Idle"})
                             .DefineTrigger("Selected", "Hop");
    animator.SetTrigger("Selected");
    Step(31);
    EXPECT_EQ(object.position.y, 1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    ClearLog();
    animator.Play("Fly");
    EXPECT_EQ(LoggedErrorCount(), 1);
}

} // namespace
