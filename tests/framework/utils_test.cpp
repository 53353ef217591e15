/*
 * Tries small helpers in a bare world: random draws, a timed wait, a scale that undoes the
 * parent's, and the loading of popups.
 */
#include <set>

#include "bare_app.h"
#include "engine/scene/templates.h"
#include "framework/layout/motion.h"
#include "framework/util/housing_utils.h"

namespace {

using Utilities = BareApp;

TEST_F(Utilities, RandomRangeReachesBothEndsWithinOneInstant) {
    std::set<int> drawn;
    // No frame passes between draws, so a generator seeded from the clock at each call would
    // repeat itself.
    for (int draw = 0; draw < 50; ++draw) drawn.insert(Utils::RandomRange(0, 2));
    EXPECT_EQ(drawn, (std::set{0, 1, 2}));
}

TEST_F(Utilities, WaitForCountsAfreshAfterABreak) {
    bool holds = true;
    const auto wait = Spawn<engine::Component>().StartRoutine(Utils::WaitFor([&] { return holds; }, 0.5f));
    Run(0.4f);
    holds = false;
    world->Step();
    holds = true;
    // The two runs make 0.8 s, past the 0.5 asked for, yet the wait goes on because the break set
    // its count back.
    Run(0.4f);
    EXPECT_TRUE(wait.IsRunning());
    Run(0.2f);
    EXPECT_FALSE(wait.IsRunning());
}

TEST_F(Utilities, AChildKeepsItsSizeEvenUnderAFlatParentAndATopObjectKeepsItsOwn) {
    engine::Object& child = engine::CreateObject("Parent").Child("Child");
    // The child takes the inverse on each axis, 1/2 and 1/4, but 1 on the flat axis, which has
    // none.
    child.Parent()->scale = {2, 0, 4};
    child.Add<Util::IgnoreParentScaleComponent>();
    world->Step();
    EXPECT_EQ(child.scale, engine::Vec3(0.5f, 1, 0.25f));

    engine::Object& top = world->Root();
    top.Add<Util::IgnoreParentScaleComponent>();
    world->Step();
    EXPECT_EQ(top.scale, engine::Vec3(1));
}

TEST_F(Utilities, TheHousingsPopupsComeFromItsOwnFolderReadyToOpen) {
    engine::RegisterTemplate("Prefabs/Popup/Probe", [](engine::Object&) {});
    engine::Object* popup = Util::Utils::LoadPopupPrefab(engine::CreateObject("Parent"), "Probe");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->scale, engine::Vec3(DEFINE::POPUP_SCALE_MIN));
    EXPECT_EQ(popup->position, DEFINE::STARTPOS);
}

} // namespace
