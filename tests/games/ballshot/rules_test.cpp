/*
 * Checks the shot rules and the text form of a level by direct calls, with no scene and no driver.
 * The rule tests feed plain numbers to Sling, Resistance and ConstellationOrder. The record tests
 * send a GmLevel through Write and Read, once with its slots filled and then with one spot of the
 * text spoilt per case.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "games/ballshot/level_record.h"
#include "games/ballshot/shot_rules.h"

namespace ballshot {
namespace {

using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(GlimmeraxRules, PowerRisesWithTheDragBetweenItsLimits) {
    // Between drags of 3 and 7 the power rises in a straight line: 5 is halfway, so 0.2 + 0.8 / 2
    // = 0.6. A drag of exactly 1.5 still cancels.
    const struct {
        float drag;
        bool cancels;
        float power;
    } cases[] = {{1.5f, true, 0.2f}, {1.51f, false, 0.2f}, {3, false, 0.2f},
                 {5, false, 0.6f},   {7, false, 1},        {30, false, 1}};
    for (const auto& [drag, cancels, power] : cases) {
        EXPECT_EQ(Sling().Cancels(drag), cancels) << drag;
        EXPECT_FLOAT_EQ(Sling().Power(drag), power) << drag;
    }
}

TEST(GlimmeraxRules, ResistanceTakesTheLargerLossAndNeverTurnsABallRound) {
    // At 90 the loss is 0.9, a hundredth of the speed. At 10 it is 0.15, more than a hundredth
    // would take. At 0.1 that loss exceeds the speed, so the result stops at zero.
    for (const auto& [speed, slowed] : {std::pair{90.f, 89.1f}, {10, 9.85f}, {0.1f, 0}, {0, 0}})
        EXPECT_NEAR(Resistance().Slowed({0, -speed}).y, -slowed, 1e-4f);
    EXPECT_NEAR(Resistance().SlowedSpin(-10), -9.7f, 1e-4f);
    EXPECT_EQ(Resistance{.linearDrag = 0}.Slowed({1, 0}), Vec2(1, 0));
}

TEST(GlimmeraxRules, AConstellationGoesToTheNearestStarAndTheEarlierOfTwo) {
    // Seen from star 1, stars 0 and 2 are both 4 away, so the lower index goes first.
    const std::vector<Vec3> stars{{4, 0, 0}, {0, 0, 0}, {-4, 0, 0}, {13, 0, 0}};
    EXPECT_THAT(ConstellationOrder(stars, 1), ElementsAre(1, 0, 2, 3));
    EXPECT_THAT(ConstellationOrder(stars, 3), ElementsAre(3, 0, 1, 2));
}

TEST(GlimmeraxRecord, EveryFieldComesBackInItsSlot) {
    GmLevel level{7, 6, 5, 4, 3, 2, 1, 0};
    // The number grows with each axis, so two swapped slots cannot compare equal.
    float number = 0.1f;
    const auto fill = [&](auto& slots) {
        for (auto& slot : slots)
            for (int axis = 0; axis < slot.length(); ++axis) slot[axis] = number += 1.3f;
    };
    fill(level.BallPosition);
    fill(level.StarPosition);
    for (const ObstacleKind kind : obstacleKinds) {
        fill(level.*FieldsOf(kind).positions);
        fill(level.*FieldsOf(kind).scales);
        fill(level.*FieldsOf(kind).rotations);
    }
    const std::string text = GmLevelRecordAdapter::Write(level);
    // One colon follows each key, so a field forgotten by both Write and Read still shows up here.
    EXPECT_EQ(std::ranges::count(text, ':'), 77);
    EXPECT_EQ(GmLevelRecordAdapter::Read(text, "level"), level);
}

TEST(GlimmeraxRecord, AFaultyRecordIsRefusedByName) {
    const struct {
        std::string sound, faulty, complaint;
    } cases[] = {
        {"\"iBallCount\": 4", "\"iBallCount\": 5", "balls"},
        {"\"iBallCount\": 4", "\"iBallCount\": 0", "balls"},
        {"\"iStarCount\": 1", "\"iStarCount\": 6", "stars"},
        {"\"iSqCount\": 0", "\"iSqCount\": 6", "squares"},
        {"\"iWallCount\": 0", "\"iWallCount\": -1", "walls"},
        {"\"TaScale2\": [0", "\"TaScale2\": [1e39", "TaScale2"},
        {"\"TaScale2\": [0", "\"TaScale2\": [null", "TaScale2"},
        {"\"StarPosition5\"", "\"Star\"", "StarPosition5"},
        {"}", "", ""},
    };
    for (const auto& [sound, faulty, complaint] : cases) {
        std::string text = GmLevelRecordAdapter::Write({});
        // The sound text must occur in the default record, as replace throws when find comes back
        // with npos.
        text.replace(text.find(sound), sound.size(), faulty);
        EXPECT_THAT([&] { GmLevelRecordAdapter::Read(text, "GM_LV_9"); },
                    testing::ThrowsMessage<engine::DataError>(AllOf(HasSubstr("GM_LV_9"), HasSubstr(complaint))))
            << faulty;
    }
}

} // namespace
} // namespace ballshot
