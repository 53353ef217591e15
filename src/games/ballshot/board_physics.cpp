/*
 * Builds the colliders and bodies of the board's pieces and its boundary, and moves balls and
 * measures their rest. The Make functions turn a bare object into a piece, while SetPlacement and
 * PlacementOf carry a position, angle and scale to and from it. For a shot, Launch sets a ball
 * going, ApplyResistance slows the chosen bodies by one step, and AnyAwake tells whether one of
 * them is still moving.
 */
#include "games/ballshot/board_physics.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

namespace ballshot {

using namespace engine;

namespace {

// Thicker than two steps of the fastest ball.
constexpr float boundaryThickness = 6;

// Without friction or a threshold, even a slow ball leaves a wall at the angle that a player expects.
ColliderSettings Solid(Shape2D shape) {
    return {.shape = std::move(shape), .friction = 0, .bounciness = 0.85f, .bounceThreshold = 0};
}

} // namespace

Shape2D ObstacleShape(ObstacleKind kind) {
    switch (kind) {
        // The corners lie 2.5 from the origin, so a turned triangle spins about its centre.
        case ObstacleKind::Ta: return Shape2D::Polygon({{0, 2.5f}, {-2.165f, -1.25f}, {2.165f, -1.25f}}, 0.5f);
        case ObstacleKind::Cl: return Shape2D::Circle(2);
        case ObstacleKind::Sq: return Shape2D::Box({4, 4}, {}, 0.8f);
        case ObstacleKind::Wall: break;
    }
    return Shape2D::Box({8, 1.6f}, {}, 0.7f);
}

Shape2D ObstacleShape(ObstacleKind kind, const Placement& placement) {
    const Mat4 moved = glm::translate(Mat4(1), {placement.position, 0});
    const Mat4 turned = glm::rotate(moved, glm::radians(placement.degrees), {0, 0, 1});
    // The matrices apply from right to left: scale, turn, then move. With scale 2, 90 degrees and
    // position (3, 0), the point (4, 0) becomes (8, 0), then (0, 8), then (3, 8). In another order
    // the scale or the turn would shift the position too.
    return ObstacleShape(kind).Transformed(glm::scale(turned, {placement.scale, 1}));
}

Body2D& MakeBall(Object& object) {
    object.Add<Collider2D>(Solid(Shape2D::Circle(ballRadius)));
    return object.Add<Body2D>(BodySettings{.gravityScale = 0, .fixedRotation = true, .bullet = true});
}

void MakeStar(Object& object) {
    // A trigger reports the touch without deflecting the ball.
    object.Add<Collider2D>(ColliderSettings{.shape = Shape2D::Circle(starRadius), .isTrigger = true});
}

void MakeObstacle(Object& object, ObstacleKind kind) {
    object.tag = wallTag;
    object.Add<Collider2D>(Solid(ObstacleShape(kind)));
}

void MakeBoundary(Object& object, Vec2 side) {
    object.tag = wallTag;
    object.MoveTo(side * boardHalfSize);
    // The mix takes the thickness along the side's own axis and the full length, corners included,
    // along the other. Side (-1, 0) gives 6 by 46.48, and side (0, 1) gives 38.56 by 6, so
    // neighbouring walls overlap at the corners and leave no gap.
    const Vec2 size = glm::mix(2.f * (boardHalfSize + boundaryThickness), Vec2(boundaryThickness), glm::abs(side));
    // The offset of half the thickness pushes the box outwards, which leaves its inner face on the
    // object's position at the board's edge.
    object.Add<Collider2D>(Solid(Shape2D::Box(size, side * boundaryThickness / 2.f)));
}

void SetPlacement(Object& object, const Placement& placement) {
    object.MoveTo(placement.position);
    object.rotation.z = placement.degrees;
    object.scale = {placement.scale, 1};
}

Placement PlacementOf(const Object& object) {
    return {object.position, object.rotation.z, object.scale};
}

void Launch(Body2D& ball, Vec2 velocity) {
    PhysicsOf(*ball.object).Restart();
    ball.velocity = velocity;
}

// Objects without a body are skipped, so the result can be shorter than the input and its indices
// need not match.
Balls BodiesOf(std::span<const Ref<Object>> objects) {
    Balls bodies;
    for (const auto& object : objects)
        if (Body2D* body = object->Get<Body2D>()) bodies.push_back(body);
    return bodies;
}

Balls DynamicBodies(const PhysicsWorld& world) {
    Balls bodies;
    for (Body2D* body : world.LiveBodies())
        if (body->type == BodyType::Dynamic) bodies.push_back(body);
    return bodies;
}

void ApplyResistance(const Balls& balls, const Resistance& resistance) {
    for (const auto& ball : balls) {
        // A reference may have gone empty since the list was made.
        if (!ball) continue;
        ball->velocity = resistance.Slowed(ball->velocity);
        ball->angularVelocity = resistance.SlowedSpin(ball->angularVelocity);
    }
}

bool AnyAwake(const Balls& balls) {
    return std::ranges::any_of(balls, [](const auto& ball) { return ball && ball->IsAwake(); });
}

} // namespace ballshot
