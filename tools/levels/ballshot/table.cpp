/*
 * Simulates a level shot by shot on real physics objects. The constructor builds the board once,
 * and Play then reuses it: it places the balls, launches the first, steps until all rest and
 * returns the new Position. What carries over between plays is the obstacles' hit count, which
 * FewestObstacleHits reads.
 */
#include "levels/ballshot/table.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace ballshot {

using namespace engine;

namespace {

constexpr Sling sling;
constexpr int mostSteps = 1000;

} // namespace

Shot Aim(float degrees, float power, int swapWith) {
    // Maps the lowest shooting power to 0 and full power to 1, so the drag runs from the shortest
    // to the longest swipe.
    const float share = (power - sling.minimumShootPower) / (1 - sling.minimumShootPower);
    const float length = glm::mix(sling.minSwipeLength, sling.maxSwipeLength, share) * pixelsPerUnit;
    // The drag points away from the flight, as on a sling. Rounding shifts the angle and power
    // slightly.
    return {swapWith, glm::round(-Direction(degrees) * length)};
}

// Counts both kinds of contact, so one class serves stars and obstacles.
class Table::Sensor : public Component, public ContactListener {
public:
    int touches = 0;

    void OnTriggerEnter(Collider2D&) override { ++touches; }
    void OnCollisionEnter(const Collision2D&) override { ++touches; }
};

// Built in the order of the game's tree, since that is the order in which Box2D meets the pieces.
Table::Table(const GmLevel& record) : level(record) {
    Object& board = CreateObject("Board");
    for (const Vec2 side : boardSides) MakeBoundary(board.Child("Boundary"), side);
    for (int ball = 0; ball < level.iBallCount; ++ball) balls.push_back(MakeBall(board.Child("Ball")));
    for (int slot = 0; slot < level.iStarCount; ++slot) {
        Object& star = board.Child("Star", {.at = level.StarPosition[slot]});
        MakeStar(star);
        stars.push_back(&star.Add<Sensor>());
    }
    for (const ObstacleKind kind : obstacleKinds) {
        for (int slot = 0; slot < level.*FieldsOf(kind).count; ++slot) {
            Object& obstacle = board.Child("Obstacle");
            SetPlacement(obstacle, PlacementOf(level, kind, slot));
            MakeObstacle(obstacle, kind);
            obstacles.push_back(&obstacle.Add<Sensor>());
        }
    }
}

Position Table::Start() const {
    // Sets one bit for each star: five stars give 32 - 1 = 31.
    Position start{.starsLeft = (1u << level.iStarCount) - 1};
    std::ranges::copy(level.BallPosition, start.balls.begin());
    return start;
}

Position Table::Play(const Position& from, const Shot& shot, const std::function<void(const Balls&)>& afterStep) {
    Position position = from;
    // The shooter is always ball 0, so a swap trades places instead. The returned position keeps
    // the new order, and later shots must count balls by it.
    std::swap(position.balls[0], position.balls[shot.swapWith]);
    for (std::size_t ball = 0; ball < balls.size(); ++ball) balls[ball]->object->MoveTo(position.balls[ball]);
    // Only stars are cleared; obstacles keep counting across plays.
    for (Sensor* star : stars) star->touches = 0;

    const float power = sling.Power(glm::length(shot.drag / pixelsPerUnit));
    Launch(*balls[0], glm::normalize(-shot.drag) * (power * sling.shootingPower));
    // Resistance is applied before each check for movement, including once before the first step.
    for (int steps = 0; ApplyResistance(balls, {}), AnyAwake(balls); ++steps) {
        if (steps == mostSteps) throw std::runtime_error("The balls never came to rest.");
        Physics().Step(Time::physicsSeconds);
        if (afterStep) afterStep(balls);
    }

    for (std::size_t ball = 0; ball < balls.size(); ++ball) position.balls[ball] = balls[ball]->object->position;
    for (std::size_t star = 0; star < stars.size(); ++star)
        if (stars[star]->touches > 0) position.starsLeft &= ~(1u << star);
    ++position.shotsTaken;
    return position;
}

// Zero means some obstacle was never touched; a level without obstacles gives INT_MAX.
int Table::FewestObstacleHits() const {
    int fewest = INT_MAX;
    for (const Sensor* obstacle : obstacles) fewest = std::min(fewest, obstacle->touches);
    return fewest;
}

} // namespace ballshot
