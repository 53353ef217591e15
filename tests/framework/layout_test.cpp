/*
 * Checks layout components against a given screen, camera or lifetime, and a timeline manager
 * against a clock set by hand. The fixture supplies the world and spawns each component on an
 * object of its own. Some results are read straight after the spawn, others after the world has
 * run.
 */
#include "bare_app.h"
#include "framework/layout/lifetime.h"
#include "framework/layout/screen_fit.h"
#include "framework/util/timeline_manager.h"

namespace {

using engine::Object;
using Layout = BareApp;
using Timelines = BareApp;

TEST_F(Layout, AnObjectShowsOnlyOnItsKindOfScreen) {
    for (const auto& [pixels, notched] : {std::pair(engine::Vec2(1080, 1920), false), {{1125, 2436}, true}}) {
        world->screenPixels = pixels;
        for (const bool bX : {false, true}) EXPECT_EQ(Spawn<XUiSetup>(bX).object->IsActiveSelf(), bX == notched);
    }
}

TEST_F(Layout, ObjectsMakeWayForANotch) {
    screenInsets = {.top = 60, .bottom = 30};
    EXPECT_EQ(Spawn<Orvane::Util::SafeArea>(true).object->position.y, -30);
    EXPECT_EQ(Spawn<Orvane::Util::SafeArea>(false).object->position.y, 30);
    EXPECT_EQ(Spawn<SafeArea2>().object->position.y, 30);
}

TEST_F(Layout, ABackdropGrowsWithItsCameraButNeverShrinksBelowItsLeast) {
    auto& camera = Spawn<engine::Camera>();
    const Object& backdrop = *Spawn<BackgroundScaler>(camera).object;
    // Size 10 gives scale 2; in proportion, size 3 would give 0.6, but the scale stops at 1.
    for (const auto& [size, scale] : {std::pair(3.f, 1.f), {10, 2}}) {
        camera.SetOrthographicSize(size);
        world->Step();
        EXPECT_FLOAT_EQ(backdrop.scale.x, scale);
    }
}

TEST_F(Layout, ALifeTimeOfNothingIsForEver) {
    const engine::Ref brief(Spawn<Util::SelfDestructiveComponent>(0.5f));
    const engine::Ref lasting(Spawn<Util::SelfDestructiveComponent>(0));
    Run(1);
    EXPECT_FALSE(brief.Alive());
    EXPECT_TRUE(lasting.Alive());
}

TEST_F(Timelines, PrintTheTaggedMarksInTheOrderTheyBegan) {
    static std::int64_t now; // The clock outlives this function.
    // Set here because a static keeps its value when the test is repeated in one process.
    now = 5000;
    engine::SetClock([] { return engine::DateTime{now}; });
    Orvane::Util::TimelineManager marks;
    for (const char* id : {"z", "untagged", "a"}) {
        now += 250;
        // The second character of a one-letter id is the terminating zero, so "z" and "a" get the
        // tag and "untagged" gets none.
        marks.StartTimeline(id, id[1] ? std::vector<std::string>() : std::vector<std::string>{"load"});
    }
    marks.PrintTimelineByTags({"load"});
    // Times count from 5000, when marks was made: "z" began at 5250 and the clock now stands at
    // 5750, hence 250, 750 and 0.5 secs.
    EXPECT_EQ(engine::RecentLog().back().text,
              "[z]\nElapsedTime: 0.5 secs\nStartTime: 250\nEndTime: 750\n\n"
              "[a]\nElapsedTime: 0 secs\nStartTime: 750\nEndTime: 750\n\n");
    EXPECT_TRUE(marks.IsRunning("untagged"));
    EXPECT_EQ(marks.GetElapsedTime("unknown"), -1);
}

} // namespace
