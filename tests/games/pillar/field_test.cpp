/*
 * Runs the physics of Flumpet on a playground without menus: a test lists the pieces of a level,
 * lets it run for some frames with or without a hand on the screen, and looks at ball, plank and
 * pillars. Often it puts the ball straight where it is needed instead of steering it there. The
 * tolerances leave room for the sway of the pillars, while the last test demands exact repetition
 * from one level to the next.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "games/pillar/gimmicks/boxing_glove.h"
#include "global/global.h"
#include "levels/pillar/playground.h"

namespace pillar {
namespace {

using enum PieceKind;

// The ball's centre thus lies 1.72 above the top of a pillar, wherever the pillar is.
constexpr float restY = 2.72f; // Of the ball, on pillars of height 1.

// One playground serves a whole test, and Start may be called on it again and again, each time
// with a fresh list of pieces.
class FlumpetField : public testing::Test {
protected:
    // A fish out of reach keeps the level going.
    void Start(std::vector<Piece> pieces, Level level = {.heights = {1, -3, 1, -3}}) {
        level.pieces = std::move(pieces);
        level.pieces.push_back({.at = {0, 8.5f}});
        ground.Start(level, 1);
    }
    Outcome Wait(int frames) { return ground.Play({{Hand::None, frames}}); }
    Vec2 BallAt() const { return field.ball->object->WorldPosition(); }
    void PutBall(Vec2 place, Vec2 velocity = {}) {
        field.ball->object->SetWorldPosition({place, 0});
        // Has to come before the velocity is set, as it would wipe out the new one.
        field.ball->thisRigidbody->Stop();
        field.ball->thisRigidbody->velocity = velocity;
    }
    float Height(Side side) const {
        return (side == Side::Left ? field.leftPillar : field.rightPillar)->object->position.y;
    }

    Playground ground;
    // Bound once, so it relies on the playground keeping the same field object through each Start,
    // and on being declared after it.
    LevelField& field = ground.Field();
};

TEST_F(FlumpetField, TheIdlePlankFollowsTheSwayWithoutJitter) {
    Start({});
    // Lets the ball and plank settle, so that the first speed taken is not part of the landing.
    Wait(20);
    float lastSpeed = field.paddle->leftBody->velocity.y;
    ground.Play({{Hand::None, 600}}, [&] {
        const float speed = field.paddle->leftBody->velocity.y;
        // The exchange stores this frame's speed and hands back the last one, so each frame is
        // compared with the one before it.
        ASSERT_NEAR(speed, std::exchange(lastSpeed, speed), 0.06f);
        ASSERT_NEAR(field.paddle->PoseOver(Side::Left)->centre.y, Height(Side::Left) + plankAbovePillar, 0.02f);
        ASSERT_NEAR(BallAt().y, Height(Side::Left) + restY - 1, 0.04f);
    });
    EXPECT_NEAR(BallAt().x, 0, 0.05f);
}

TEST_F(FlumpetField, ATouchOnTheCentreLineSinksTheLeftPillarForTwoSteps) {
    Start({});
    field.OnTouchInput({0, 0});
    // A single touch at x = 0 counts as left. It holds for two steps, and in the third the pillar
    // is on its way up again.
    for (const float speed : {-5.f, -5.f, 5.f}) {
        field.FixedUpdate();
        EXPECT_NEAR(field.leftPillar->pillarRigidbody->velocity.y, speed, 0.01f);
        EXPECT_GE(field.rightPillar->pillarRigidbody->velocity.y, 0);
        // The physics is stepped by hand, so each speed is read after the field has set it and
        // before the bodies move.
        engine::Physics().Step(engine::Time::physicsSeconds);
    }
}

TEST_F(FlumpetField, TwoFingersSinkBothPillarsOrInReverseRaiseThem) {
    for (const bool reversed : {false, true}) {
        GLOBAL::bRevers = reversed;
        Start({});
        EXPECT_EQ(Height(Side::Left), reversed ? -3 : 1);
        // One finger in each half of the screen; the sign of x decides which pillar it works.
        engine::GetInput().QueueDown(0, {-100, 0});
        engine::GetInput().QueueDown(1, {100, 0});
        Wait(90);
        for (const Side side : {Side::Left, Side::Right}) EXPECT_NEAR(Height(side), reversed ? 1 : -3, 0.21f);
        // The fingers belong to the global input and would still be down when the next level
        // starts.
        engine::GetInput().ReleaseAllFingers();
    }
}

TEST_F(FlumpetField, TheLevelIsLostBeyondTheBoundsAndWithALooseFish) {
    // A point exactly on the limits, 5.5 to the side and 9 down, still counts as inside.
    EXPECT_FALSE(IsOutOfBounds({5.5f, -9}));
    EXPECT_TRUE(IsOutOfBounds({-5.51f, 0}));
    Start({});
    PutBall({0, -8.9f});
    EXPECT_EQ(Wait(20), Outcome::Lost);
    Start({{.kind = LooseFish, .at = {5, 3}}});
    EXPECT_EQ(Wait(10), Outcome::Lost);
    // The ball has not moved from its start, so it was the fish that lost the level.
    EXPECT_NEAR(BallAt().x, 0, 0.1f);
}

TEST_F(FlumpetField, StagedPiecesAreFaintAndHarmlessUntilTheirTurn) {
    // The number in after is the score at which a piece comes alive: the fish at 0 waits for one
    // catch, the spinner at 2 for two.
    Start({{.at = {0, restY}, .after = 1}, {.kind = Spinner, .at = {2, restY}, .after = 2}, {.at = {-3, restY}}});
    // Pieces still waiting hang below the camera, which is how the staged fish is found.
    const auto staged = field.camera->object->GetInChildren<Game::ItemBehavior>();
    PutBall({1, restY});
    EXPECT_EQ(Wait(20), Outcome::Playing);
    EXPECT_EQ(field.clearScore, 0);
    EXPECT_EQ(staged->spr->color.a, 0.5f);
    // Catches the fish that was live from the start. The score becomes 1 and the staged fish turns
    // solid.
    PutBall({-3, restY});
    Wait(5);
    EXPECT_EQ(staged->spr->color.a, 1);
    // The same place that was harmless before. Now the ball catches the fish, the score reaches 2,
    // and that brings the spinner beside it to life.
    PutBall({1, restY});
    EXPECT_EQ(Wait(20), Outcome::Lost);
    EXPECT_EQ(field.clearScore, 2);
}

TEST_F(FlumpetField, TrapsEndTheLevelAndAWallOnlyStopsTheBall) {
    for (const PieceKind kind : {Spinner, Sweeper, Spikes, Wall}) {
        Start({{.kind = kind, .at = {2.4f, restY}, .angle = 90, .tiles = 5}});
        // Holding the right side sinks that pillar, so the plank tilts and the ball rolls towards
        // the piece at x = 2.4. The long wait at the end gives a trap time to end the level.
        EXPECT_EQ(ground.Play({{Hand::Right, 30}, {Hand::None, 20}, {Hand::Right, 20}, {Hand::None, 120}}),
                  kind == Wall ? Outcome::Playing : Outcome::Lost);
        EXPECT_LT(BallAt().x, 2.4f) << NameOf(kind);
    }
}

TEST_F(FlumpetField, ATrampolineThrowsTheBallAndABeltOnThePlankCarriesIt) {
    Start({{.kind = Trampoline, .at = {2, 2.2f}}});
    PutBall({2, 3.5f});
    float highest = 0;
    // The peak is gathered frame by frame, because the ball is on its way down again when the run
    // ends.
    ground.Play({{Hand::None, 80}}, [&] { highest = std::max(highest, BallAt().y); });
    EXPECT_NEAR(highest, 6.5f, 0.3f);

    Start({{.kind = Belt, .at = {0, 1.8f}, .angle = 180, .onPlank = true}});
    const float from = BallAt().x;
    Wait(60);
    // Turned by 180 degrees the belt runs to the left, half a unit in 60 frames.
    EXPECT_NEAR(BallAt().x - from, -0.5f, 0.05f);
}

TEST_F(FlumpetField, APortalKeepsTheSpeedAndTakesTheBallBackOnlyAfterItHasLeft) {
    Start({{.kind = Portal, .at = {3, 6}, .to = {-2, restY}}});
    PutBall({3, 6}, {0.5f, 0});
    Wait(3);
    // Between the two ends the ball is out of play; by frame 21 it is back and still has its
    // sideways speed.
    EXPECT_FALSE(field.ball->IsLive());
    Wait(18);
    EXPECT_TRUE(field.ball->IsLive());
    EXPECT_NEAR(field.ball->thisRigidbody->velocity.x, 0.5f, 0.2f);
    Wait(40);
    // It came out inside the far end and has stayed there, yet it was not sent back.
    EXPECT_NEAR(BallAt().x, -2, 0.6f);
    // Takes the ball clear of the portal, which is what makes the far end ready to accept it.
    PutBall({1, restY});
    Wait(3);
    PutBall({-2, restY});
    Wait(3);
    // Exact, because the ball waits right at the other end during the passage.
    EXPECT_EQ(BallAt(), (Vec2{3, 6}));
}

TEST_F(FlumpetField, ABreakingPlankSnapsOnTheLastCrossing) {
    Start({}, {.heights = {1, -3, 1, -3, -2}, .plank = PlankKind::Breaking, .crossings = 3});
    for (const float side : {2.f, -2.f, 2.f}) {
        EXPECT_TRUE(field.paddle->PoseOver(Side::Left));
        // Each pass goes by way of the middle, so the three sides make three crossings. The plank
        // must still be whole at the start of each pass, including the third.
        for (const float x : {0.f, side}) {
            PutBall({x, restY + 0.2f});
            Wait(3);
        }
    }
    EXPECT_FALSE(field.paddle->PoseOver(Side::Left));
    EXPECT_EQ(Wait(120), Outcome::Lost);
}

TEST_F(FlumpetField, TheCageOpensWhenEveryParcelIsInItsOwnHoop) {
    const Vec2 hoops[] = {{-3, 6}, {3, 6}};
    Start({{.kind = Parcel, .at = {-2, 2.5f}, .to = hoops[0]},
           {.kind = Parcel, .at = {2, 2.5f}, .to = hoops[1]},
           {.kind = Cage, .at = {0, 6}}});
    const auto parcels = engine::FindObjectsWithTag(tag::package);
    const auto deliver = [&](Vec2 first, Vec2 second) {
        parcels[0]->SetWorldPosition({first, 0});
        parcels[1]->SetWorldPosition({second, 0});
        Wait(3);
        // The cage counts as open once its door is gone from the scene.
        return engine::FindObject("PrisonDoor") == nullptr;
    };
    // Both hoops are filled, but each with the other's parcel.
    EXPECT_FALSE(deliver(hoops[1], hoops[0]));
    EXPECT_FALSE(deliver(hoops[0], {2, 2.6f}));
    EXPECT_FALSE(deliver({-2, 2.6f}, hoops[1]));
    EXPECT_TRUE(deliver(hoops[0], hoops[1]));
    // Once open it stays open, even with both parcels taken out again.
    EXPECT_TRUE(deliver({-2, 2.6f}, {2, 2.6f}));
}

// Angles count from straight up. A glove moving 0.1 up in 0.02 seconds has speed 5 and punches a
// ball right ahead with 0.075; at 60 degrees off it gives 0.025 along the 45 degree line, and from
// 90 degrees on nothing.
TEST(FlumpetGlove, PunchesByItsSpeedAndTheAngleToTheBall) {
    const struct {
        Vec2 travel;
        float ballDegrees;
        Vec2 impulse;
    } cases[] = {
        {{0, 0.1f}, 0, {0, 0.075f}}, {{0, 0.1f}, -60, BoxingGlove::DegreeToVector2(-45) * 0.025f},
        {{0, 0.1f}, 90, {}},         {{0, 0.1f}, 120, {}},
        {{-0.1f, 0}, -110, {}},      {{}, 0, {}},
    };
    for (const auto& [travel, ballDegrees, impulse] : cases) {
        // The glove's earlier place is given as -travel and its present one as the origin, so it
        // has just moved by travel.
        const Vec2 force =
            BoxingGlove::GetCollisionForce(-travel, {}, 0.02f, BoxingGlove::DegreeToVector2(ballDegrees));
        // Also catches a division by the zero travel of the last case, since a distance that is
        // not a number is never less than the limit.
        EXPECT_LT(glm::distance(force, impulse), 1e-5f) << ballDegrees;
    }
}

TEST_F(FlumpetField, NothingOfOneLevelReachesTheNext) {
    const Touches touches = ParseTouches("-10 L24 -30 R42 -60", "touches");
    Start({});
    // The bodies of a bare level, as the measure for those left after each crowded one.
    const std::size_t bodies = engine::Physics().LiveBodies().size();
    ground.Play(touches);
    const Vec2 firstTime = BallAt();

    for (const PlankKind plank : {PlankKind::Plain, PlankKind::Breaking, PlankKind::Pinball, PlankKind::Pinwheel}) {
        // It ends with the plank tilted, and the grown ball inside a portal for the second time.
        Start({{.kind = Grow, .at = {0, restY}},
               {.kind = Portal, .at = {-3, 7}, .to = {3, 7}},
               {.kind = Wall, .at = {3, 2.5f}, .onPlank = true}},
              {.heights = {1, -3, 1, -3}, .plank = plank});
        for (int visit = 0; visit < 2; ++visit) {
            ground.Play({{Hand::Left, 50}});
            PutBall({-3, 7});
            Wait(3);
        }
        // Makes sure the mess was really made: the ball must have taken the piece that enlarges
        // it.
        EXPECT_EQ(field.ball->object->scale.x, 1.5f);

        Start({});
        EXPECT_EQ(engine::Physics().LiveBodies().size(), bodies) << NameOf(plank);
        ground.Play(touches);
        // Compared without tolerance. A body, speed or timer left over from the other level would
        // shift the ball a little and show here.
        EXPECT_EQ(BallAt(), firstTime) << NameOf(plank);
    }
}

} // namespace
} // namespace pillar
