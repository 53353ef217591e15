/*
 * Checks the shipped levels as a set and the physics they are played with. Layouts are compared by
 * plain geometry, and stored solutions are tried both on a bare Table and through the whole game.
 * Random shots then run on the Table while a separate watcher follows the balls, so a fault in the
 * physics is not judged by the physics itself. The sample sizes below trade coverage for running
 * time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "drive/replay.h"
#include "levels/ballshot/generator.h"
#include "playing.h"

namespace ballshot {
namespace {

using namespace engine;

constexpr int levelCount = DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Glimmerax];
#ifdef __SANITIZE_ADDRESS__
// The address sanitizer slows every step, so this build takes far smaller samples.
constexpr int shotsPerLevel = 6, everyNthLevel = 40, everyNthRetried = 9;
#else
constexpr int shotsPerLevel = 125, everyNthLevel = 4, everyNthRetried = 1;
#endif

// FieldsOf gives pointers to the members that hold a kind, so one loop serves every kind.
std::vector<Shape2D> ObstaclesOf(const GmLevel& level) {
    std::vector<Shape2D> shapes;
    for (const ObstacleKind kind : obstacleKinds)
        for (int slot = 0; slot < level.*FieldsOf(kind).count; ++slot)
            shapes.push_back(ObstacleShape(kind, PlacementOf(level, kind, slot)));
    return shapes;
}

// The places of the pieces, by kind, as they look after a flip of either axis.
auto Outline(const GmLevel& level, Vec2 flip) {
    // Being sorted, the set does not depend on the order in which a level lists its pieces.
    // Angles, sizes and balls are left out. A flipped 0 becomes -0, which still compares equal.
    std::multiset<std::tuple<int, float, float>> pieces;
    const auto add = [&](int kind, const auto& places, int count) {
        for (int slot = 0; slot < count; ++slot) pieces.emplace(kind, places[slot].x * flip.x, places[slot].y * flip.y);
    };
    // The stars get -1 so that they cannot pass for an obstacle of the same number.
    add(-1, level.StarPosition, level.iStarCount);
    for (const ObstacleKind kind : obstacleKinds)
        add(static_cast<int>(kind), level.*FieldsOf(kind).positions, level.*FieldsOf(kind).count);
    return pieces;
}

TEST(GlimmeraxLevels, AreDistinctUncrowdedAndMakeFigures) {
    std::set<decltype(Outline({}, {}))> seen;
    for (int number = 1; number <= levelCount; ++number) {
        SCOPED_TRACE(number);
        const GmLevel level = LoadLevel(number);
        EXPECT_EQ(level.iLevel, number);
        EXPECT_TRUE(MakesAFigure(std::span(level.StarPosition).first(level.iStarCount)));
        EXPECT_FALSE(seen.contains(Outline(level, {1, 1})));
        // Storing all four mirror images lets the plain lookup above catch a later level that is
        // only a reflection. The lookup comes first, or each level would find itself.
        for (const Vec2 flip : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) seen.insert(Outline(level, flip));
        for (const Shape2D& obstacle : ObstaclesOf(level)) {
            for (int ball = 0; ball < level.iBallCount; ++ball)
                EXPECT_GT(Gap(obstacle, Shape2D::Circle(ballRadius, level.BallPosition[ball])), 0);
            for (int star = 0; star < level.iStarCount; ++star)
                EXPECT_GT(Gap(obstacle, Shape2D::Circle(starRadius, level.StarPosition[star])), 0);
        }
    }
}

// The generator demands this of every level; checking it is a search, so here a sample must do.
TEST(GlimmeraxLevels, StoredSolutionsHaveAShotToSpareAndForgiveAHand) {
    const drive::Solutions stored = drive::LoadSolutions("gm");
    for (int number = 1; number <= levelCount; number += everyNthLevel) {
        Table table(LoadLevel(number));
        const Solution solution = drive::ParseShots(stored.at(number).input);
        // With three moves, for example, a stored solution may use two at most.
        EXPECT_LT(std::ssize(solution), table.level.iMoveCount) << number;
        EXPECT_TRUE(ForgivesAHand(table, solution)) << number;
    }
}

// The retry comes while the first shot is still in flight, a little later on each level, so that whatever a shot
// leaves behind would show.
TEST(GlimmeraxLevels, StoredSolutionsStillWinAfterARetryInMidFlight) {
    const drive::Solutions stored = drive::LoadSolutions("gm");
    for (int number = 1; number <= levelCount; number += everyNthRetried) {
        SCOPED_TRACE(number);
        drive::Driver driver({.debug = true, .pastTutorial = true});
        drive::StartLevel(driver, "gm", number);
        AwaitTurn(driver);
        const Vec2 firstDrag = drive::ParseShots(stored.at(number).input).front().drag;
        // Starts on the side away from the drag to leave it room: one of -300 runs from 350 to 50.
        const Vec2 start{firstDrag.x < 0 ? 350 : -350, 0};
        driver.Drag(start, start + firstDrag);
        // The delay is 0 to 30 steps; level 9, for example, gives 2 * 5 = 10.
        driver.Step(number % 7 * 5);
        // If the balls had already stopped, the retry would not be in mid-flight and the test
        // would prove nothing.
        ASSERT_TRUE(AnyAwake(Board()._fixedDragAppliedBodies));
        driver.Press("TouchRetry");
        driver.AwaitPopup(POPUP::SLIDE_RETRY);
        driver.PressWhenReady("TouchRetry");
        AwaitTurn(driver);
        EXPECT_NO_THROW(drive::WinLevel(driver, "gm", stored.at(number).input));
    }
}

// Follows the balls from step to step with plain geometry, apart from the physics that moves them.
class FlightWatch {
public:
    FlightWatch(const GmLevel& level, const Position& start)
        : level(level), obstacles(ObstaclesOf(level)), last(start.balls) {}

    // Takes each ball's way since the last call as a straight line, so it must be called after
    // every physics step; a missed one would cut corners.
    void Observe(const Balls& balls) {
        ++steps;
        for (std::size_t index = 0; index < balls.size(); ++index) {
            const Vec2 now = balls[index]->object->position;
            const Vec2 travel = now - last[index];
            if (travel == Vec2{}) continue;
            // A ball that touches the edge has its centre one radius inside. Half a radius of
            // overlap is allowed before it counts as out.
            escaped |= glm::any(glm::greaterThan(glm::abs(now), boardHalfSize - ballRadius / 2));
            // A circle of radius 0 follows the centre alone, so a ball that merely touches or
            // slightly overlaps an obstacle is not taken for one that went through.
            for (const Shape2D& obstacle : obstacles)
                escaped |= TouchesAlong(Shape2D::Circle(0, last[index]), travel, obstacle);
            // A bounce bends the way within a step, so the ball is taken to be a little smaller.
            const Shape2D core = Shape2D::Circle(ballRadius / 2, last[index]);
            for (int star = 0; star < level.iStarCount; ++star)
                flownThrough |= TouchesAlong(core, travel, Shape2D::Circle(starRadius, level.StarPosition[star]))
                                << star;
            last[index] = now;
        }
    }

    int steps = 0;
    bool escaped = false;
    // Bit n stands for star n, as in Position::starsLeft, so the two can be compared with a single
    // AND.
    std::uint32_t flownThrough = 0;

private:
    // Held by reference, so the level must outlive the watch.
    const GmLevel& level;
    std::vector<Shape2D> obstacles;
    decltype(Position::balls) last;
};

TEST(GlimmeraxLevels, UnderTenThousandRandomShotsNothingEscapesAndEveryTurnEnds) {
    // A fixed seed gives the same shots in every run, so a failure can be repeated from the level
    // and turn it prints.
    Rng rng(8);
    for (int number = 1; number <= levelCount; ++number) {
        Table table(LoadLevel(number));
        Position position = table.Start();
        for (int turn = 0; turn < shotsPerLevel; ++turn) {
            // The ball in place 0 is the one that is shot, so this picks the shooter at random;
            // drawing 0 keeps the present one.
            std::swap(position.balls[0], position.balls[rng.Below(table.level.iBallCount)]);
            // The balls stay where the last shot left them, but the stars come back, so every shot
            // has all of them to hit.
            position.starsLeft = table.Start().starsLeft;
            const float degrees = rng.Range(0.f, 360.f);
            const Shot shot = Aim(degrees, turn % 2 ? 1 : rng.Range(0.2f, 1.f));
            // Made before Play overwrites position, while it still holds where the balls start.
            FlightWatch watch(table.level, position);
            position = table.Play(position, shot, [&](const Balls& balls) { watch.Observe(balls); });
            ASSERT_FALSE(watch.escaped) << number << ' ' << turn;
            // A bit set in both means that a ball crossed a star without collecting it.
            ASSERT_EQ(position.starsLeft & watch.flownThrough, 0) << number << ' ' << turn;
            ASSERT_LT(watch.steps * Time::physicsSeconds, 5.6f) << number << ' ' << turn;
        }
    }
}

} // namespace
} // namespace ballshot
