/*
 * Checks when routines resume and what ends them. The fixture's routines wait in different ways
 * and write down the frame number when they get through, so a test can compare the list with exact
 * frames; Step moves the world on at 60 frames a second. To see whether a stopped routine was
 * really freed, some tests hand it a shared pointer and look at the use count afterwards.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "support/steps.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Routines : testing::Test {
    World world;
    Object& object = CreateObject("host");
    Component& host = object.Add<Component>();
    std::vector<std::int64_t> frames;

    void Mark() { frames.push_back(Time::Frame()); }

    Routine MarkAfter(Wait wait) {
        co_await wait;
        Mark();
    }

    // Waits in turn for a routine it holds itself, for one started on the host and for a tween,
    // and marks the first and last moments.
    Routine Nest() {
        Mark();
        Routine inner = MarkAfter(Seconds(0.5f));
        co_await inner;
        RoutineHandle other = host.StartRoutine(MarkAfter(NextFrame()));
        co_await other;
        Tween tween = TweenMoveX(object, 1, 0.1f);
        co_await tween;
        Mark();
    }

    // The pointer is taken by value, so the routine's frame owns a share until it is freed.
    Routine DestroyOwnObject(std::shared_ptr<int> held) {
        co_await NextFrame();
        object.Destroy();
        ++*held; // Its frame is still whole.
        co_await NextFrame();
        ADD_FAILURE() << "it went on after its owner was destroyed";
    }

    // Never returns, so its frame can be freed only by ending it from outside.
    static Routine CountFrames(std::shared_ptr<int> frames) {
        for (;;) {
            co_await NextFrame();
            ++*frames;
        }
    }

    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("bad luck");
    }

    Routine MarkAfterThrow() {
        Routine inner = Throw();
        co_await inner;
        Mark();
    }
};

TEST_F(Routines, BeginInsideTheCallAndWaitForRoutinesAndTweens) {
    host.StartRoutine(Nest());
    // The first mark is made before StartRoutine returns, without a Step.
    EXPECT_THAT(frames, ElementsAre(0));
    Step(60);
    // Half a second is 30 frames, the next routine takes one more, and the tween fills the time up
    // to 38.
    EXPECT_THAT(frames, ElementsAre(0, 30, 31, 38));
}

TEST_F(Routines, OnlyScaledWaitsStandStillWithTime) {
    Time::SetScale(0);
    for (const Wait wait : {Seconds(0.1f), NextPhysicsStep(), UnscaledSeconds(0.1f), EndOfFrame()}) {
        host.StartRoutine(MarkAfter(wait));
    }
    Step(10);
    Time::SetScale(1);
    Step(10);
    // With time at a standstill, the end of the frame comes at 1 and the unscaled 0.1 s at 6. Time
    // runs again after frame 10: the physics step of 0.02 s is longer than one frame and so comes
    // at 12, and the scaled 0.1 s ends at 16.
    EXPECT_THAT(frames, ElementsAre(1, 6, 12, 16));
}

TEST_F(Routines, HidingStopsThemUnlessScheduled) {
    const RoutineHandle started = host.StartRoutine(MarkAfter(Seconds(0.1f)));
    host.Schedule(MarkAfter(Seconds(0.2f)));
    object.SetActive(false);
    EXPECT_FALSE(started.IsRunning());
    EXPECT_FALSE(host.StartRoutine(MarkAfter(NextFrame())).IsRunning());
    Step(20);
    // The 12 belongs to the scheduled routine, 0.2 s at 60 frames a second. The started one would
    // have marked 6.
    EXPECT_THAT(frames, ElementsAre(12));
}

TEST_F(Routines, MayDestroyTheirOwnObject) {
    const auto held = std::make_shared<int>();
    host.StartRoutine(DestroyOwnObject(held));
    Step(3);
    EXPECT_EQ(*held, 1);
    EXPECT_EQ(held.use_count(), 1) << "the frame was never freed";
}

// A routine that went on would resume on a component that is gone. Its frame, and what it holds, goes too.
TEST_F(Routines, EndWithTheirComponentWhicheverWayItGoes) {
    // A scheduled routine outlives hiding, so destroying an object that is already hidden must be
    // able to end it too.
    const struct {
        const char* what;
        bool scheduled;
        void (*end)(Object& object, Component& component);
    } ends[] = {
        {"object destroyed", false, [](Object& object, Component&) { object.Destroy(); }},
        {"scheduled, object destroyed", true, [](Object& object, Component&) { object.Destroy(); }},
        {"scheduled, object hidden then destroyed", true,
         [](Object& object, Component&) {
             object.SetActive(false);
             object.Destroy();
         }},
        {"scheduled, parent destroyed", true, [](Object& object, Component&) { object.Parent()->Destroy(); }},
        {"component removed", false, [](Object&, Component& component) { component.Remove(); }},
        {"scheduled, component removed", true, [](Object&, Component& component) { component.Remove(); }},
    };
    for (const auto& [what, scheduled, end] : ends) {
        Object& child = CreateObject("parent").Child("child");
        Component& component = child.Add<Component>();
        const auto frames = std::make_shared<int>();
        const RoutineHandle run =
            scheduled ? component.Schedule(CountFrames(frames)) : component.StartRoutine(CountFrames(frames));
        end(child, component);
        EXPECT_FALSE(run.IsRunning()) << what;
        // Asked before the next Step, while the component that was ended can still be called.
        EXPECT_FALSE(component.Schedule(CountFrames(frames)).IsRunning()) << what << ": begun once it has gone";
        Step(3);
        EXPECT_EQ(*frames, 0) << what;
        // Both the ended routine and the refused one held a share, so a count of 1 means that both
        // frames are gone.
        EXPECT_EQ(frames.use_count(), 1) << what << ": a frame was never freed";
    }
}

TEST_F(Routines, AnExceptionIsLoggedAndEndsTheWholeRun) {
    ClearLog();
    const RoutineHandle run = host.StartRoutine(MarkAfterThrow());
    Step(3);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(frames.empty());
    // The exception passes through two nested routines but is logged once, and the outer one does
    // not go on to its mark.
    EXPECT_EQ(LoggedErrorCount(), 1);
}

} // namespace
