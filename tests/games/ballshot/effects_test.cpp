/*
 * Steps a small world by hand and checks that visual effects show, restart and remove themselves.
 * Each test hangs its work on one root object and reads the result from the scene: which children
 * are active, how opaque a fill is, or whether anything is left.
 */
#include "games/ballshot/effects.h"

#include <gtest/gtest.h>

#include "engine/render/shapes.h"
#include "engine/scene/world.h"
#include "games/ballshot/piece_layouts.h"

namespace Game::FX {
namespace {

using namespace engine;

class GlimmeraxEffects : public testing::Test {
protected:
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) world.Step();
    }

    // Declared first because members are built in this order and the root lives in this world.
    World world;
    Object& root = CreateObject("Root");
};

TEST_F(GlimmeraxEffects, AChildChangerShowsAtMostOneAndKeepsToItsList) {
    for (const char* name : {"a", "b", "c"}) root.Child(name);
    const auto shown = [this] {
        std::string names;
        for (const Object* child : root.Children()) names += child->IsActiveSelf() ? child->name : "";
        return names;
    };
    auto& changer = root.Add<ChildChanger>();
    EXPECT_EQ(shown(), "a");
    changer.changeChild(2);
    EXPECT_EQ(shown(), "c");
    // Index 1 is now out of range and changes nothing, so c stays though no longer listed; index 0
    // shows b and hides c.
    changer.childList = {root.Find("b")};
    changer.changeChild(1);
    EXPECT_EQ(shown(), "c");
    changer.changeChild(0);
    EXPECT_EQ(shown(), "b");
    changer.changeChild("nobody");
    EXPECT_EQ(shown(), "");
}

TEST_F(GlimmeraxEffects, ASecondBlinkStartsOverAndOutlastsTheFirst) {
    const Color& color = root.Add<Fill>(WithAlpha(white, 0.8f)).color;
    auto& highlight = root.Add<BlinkFaderSprite>(&root);
    EXPECT_EQ(color.a, 0);
    highlight.blink(0.2f);
    // At 60 frames a second the first blink would end at frame 12. The check at frame 26 therefore
    // sees the second, which ends 60 frames after its own start.
    RunFrames(6);
    highlight.blink(1);
    EXPECT_EQ(color.a, 0.8f);
    RunFrames(20);
    EXPECT_GT(color.a, 0.2f);
    RunFrames(45);
    EXPECT_EQ(color.a, 0);
}

TEST_F(GlimmeraxEffects, EveryPassingEffectTidiesItselfAway) {
    using namespace ballshot;
    for (const auto layout : {StarAppearLayout, StarObtainLayout, LastStarObtainLayout, StarClearLayout,
                              SwapEffectLayout, TrailLayout, WallHitLayout, BallHitLayout, LastSecondBonusLayout})
        Spawn(layout, root);
    RunFrames(4 * 60);
    EXPECT_TRUE(root.Children().empty());
}

} // namespace
} // namespace Game::FX
