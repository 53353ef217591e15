/*
 * Animates how balls and obstacles look without touching their physics. LateUpdate compares the
 * object with what was last drawn and adjusts the child pictures, while collisions shake them in
 * proportion to the speed of the hit.
 */
#include "games/ballshot/piece_looks.h"

#include "engine/tween/tween.h"

namespace ballshot {

using namespace engine;

namespace {

constexpr float hardHit = 60; // Units a second.

// Goes from 0 to 1: a speed of 30 gives 0.5, and 60 or more gives 1.
float Hardness(const Collision2D& collision) {
    return glm::min(collision.speed / hardHit, 1.f);
}

} // namespace

void BallLook::LateUpdate() {
    const Body2D* body = object->Get<Body2D>();
    if (!body) return;
    if (asleep == body->IsAwake()) {
        asleep = !asleep;
        face->SetArt(asleep ? asleepArt : awakeArt);
    }

    const bool rests = body->velocity == Vec2{} && object->scale == Vec3(1);
    const Vec3 jump = object->position - std::exchange(lastPosition, object->position);
    // A ball that rested before and after a jump longer than its radius was placed, not rolled.
    // Its figure starts back at the old spot and slides over: a move from x = 2 to x = 5 starts it
    // at -3.
    if (std::exchange(rested, rests) && rests && glm::length(jump) > ballRadius) {
        figure->position = -jump;
        TweenMove(*figure, {}, 0.25f).With(Ease::OutCubic);
    }
}

void BallLook::OnCollisionEnter(const Collision2D& collision) {
    const Vec2 along = glm::abs(collision.normal);
    // A hit along x gives (-1, 1) * 0.25 at full hardness: narrower in x, taller in y.
    const Vec2 squash = (Vec2(along.y, along.x) - along) * 0.25f * Hardness(collision);
    TweenShake(*figure, &Object::scale, {squash, 0}, 0.3f);
}

void ShownWhile::OnEnable() {
    shown = false;
    KillTweens(*child);
    child->SetScale(0);
}

void ShownWhile::Update() {
    if (condition() == shown) return;
    shown = !shown;
    KillTweens(*child);
    TweenScale(*child, shown ? 1.f : 0.f, shown ? 0.25f : 0.1f).With(shown ? Ease::OutBack : Ease::InQuad);
}

void ObstacleLook::LateUpdate() {
    const Placement placement = PlacementOf(*object);
    // A zero scale must be skipped, because the code below divides by it.
    if (drawnFor == placement || placement.scale.x * placement.scale.y == 0) return;
    drawnFor = placement;
    const bool isBar = kind == ObstacleKind::Wall;
    if (isBar) {
        constexpr float outline = 0.16f;
        frame->scale = {1.f / placement.scale, 1};
        const Vec2 size = ObstacleShape(kind, {.scale = placement.scale}).Bounds().Size() + outline;
        for (Object* layer : figure->Children()) layer->size = size;
    }
    // Screen-down in the obstacle's own turned frame: at 90 degrees it is (-1, 0). Dividing by the
    // scale keeps the offset equally long on pieces of any size; a bar's frame has already undone
    // its scale.
    const Vec2 down = Direction(-90 - placement.degrees) / (isBar ? Vec2(1) : placement.scale);
    lip->MoveTo(down * 0.32f);
    shadow->MoveTo(down * 0.65f);
}

void ObstacleLook::OnCollisionEnter(const Collision2D& collision) {
    const Vec2 push = Direction(AngleOf(collision.normal) - object->WorldAngle());
    TweenShake(*figure, &Object::position, {push * 0.25f * Hardness(collision), 0}, 0.25f);
}

} // namespace ballshot
