#include "games/pinsweep/ball_look.h"

#include <cmath>

#include "engine/render/painter.h"

namespace RB::Main {

using namespace engine;

namespace {

constexpr float radius = 0.45f;
constexpr Vec2 middle{0, 0.16f};
constexpr float longestTrail = 3.2f;

// Turns and moves what follows so that +x runs along the slide from the ball's middle.
Mat4 Along(DIR direction) {
    const Vec2 step = direction == DIR::NONE ? Vec2(1, 0) : StepOf(direction);
    return {{step, 0, 0}, {-step.y, step.x, 0, 0}, {0, 0, 1, 0}, {middle, 0, 1}};
}

} // namespace

void BallLook::LateUpdate() {
    object->MoveTo(ball->object->position);
    const bool moving = ball->bMove;
    trailLength = moving ? glm::min(trailLength + scBall::MOVE_SPEED, longestTrail) : glm::max(trailLength - 0.4f, 0.f);
    // There is a paw on either side, and at rest the nearer one turns back to the player.
    roll = moving ? std::remainder(roll + scBall::ROTATION_SPEED, 180.f) : glm::abs(roll) < 1 ? 0 : roll * 0.8f;
}

void BallLook::Draw(Painter& painter) {
    painter.DrawArt(shadow, Rect::Around({0.2f, -0.17f}, {1.3f, 0.6f}));
    if (trailLength > 0) DrawTrail(painter);
    painter.DrawArt(body, Rect::Around(middle, Vec2(2 * radius)));
    DrawPaw(painter);
}

void BallLook::DrawTrail(Painter& painter) const {
    const Mat4 upright = std::exchange(painter.context.matrix, painter.context.matrix * Along(ball->iDir));
    painter.DrawArt(trail, {{-trailLength, -0.4f}, {0, 0.4f}});
    painter.context.matrix = upright;
}

void BallLook::DrawPaw(Painter& painter) const {
    const Vec2 turn = Direction(roll), axis = StepOf(ball->iDir);
    const Vec2 squashed = glm::mix(Vec2(1), Vec2(turn.x), glm::abs(axis)) * glm::mix(0.7f, 1.f, turn.x);
    painter.DrawArt(paw, Rect::Around(middle + axis * turn.y * radius * 0.8f, squashed * 0.56f),
                    WithAlpha(white, turn.x));
}

} // namespace RB::Main
