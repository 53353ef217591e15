/*
 * Builds the ball as nested objects so that each motion has an object to itself: the root turns
 * with the body, Look cancels that turn, Squash stretches and the picture rolls. LayOutBall links
 * them to BallAntics, which sets them each frame from the body's speed and spin.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"
#include "games/pillar/ball.h"
#include "games/pillar/effects.h"
#include "games/pillar/pictures.h"

namespace pillar {
namespace {

using namespace engine;

// Keeps the ball's picture alive: it rolls when fast, rights itself when slow, squashes on a landing and splashes.
class BallAntics : public Component, public ContactListener {
public:
    Ref<Body2D> body;
    Ref<Object> upright;
    Ref<Object> squashed;
    Ref<Object> rolled;
    Ref<Object> speedLines;

    void OnEnable() override { rolled->rotation.z = squash = speedLines->opacity = 0; }

    void OnCollisionEnter(const Collision2D& hit) override {
        constexpr float softestThud = 3;
        if (hit.speed < softestThud) return;
        // A hit at speed 3 squashes by 0.075; from speed 8 on it stays at 0.2.
        squash = std::min(0.2f, hit.speed * 0.025f);
        Play(Effect::Land, *object, hit.point);
    }

    void LateUpdate() override {
        // Undoes the body's turn, so that the trail, the speed lines and the squash stay level and
        // Roll alone sets the lean.
        upright->rotation.z = -object->rotation.z;
        Roll();
        squash *= 1 - 9 * Time::Delta();
        const float breath = 0.012f * std::sin(3 * static_cast<float>(Time::Scaled()));
        // What the ball gains in width it loses in height, for the squash and the breath alike.
        squashed->scale = {1 + squash - breath, 1 - squash + breath, 1};

        const float speed = std::abs(body->velocity.x);
        // The death animation shrinks this same picture, and the lines vanish with it. Otherwise
        // they begin at speed 1.3 and are strongest from 2.2 on.
        speedLines->opacity = rolled->scale.x < 1 ? 0 : std::clamp(speed - 1.3f, 0.f, 0.9f);
        speedLines->scale.x = body->velocity.x > 0 ? -1 : 1;

        const float y = object->WorldPosition().y;
        // The exchange stores the new height and yields the old one, so the splash comes only on
        // the frame that crosses the surface downwards.
        if (std::exchange(lastY, y) >= seaLevel && y < seaLevel) Play(Effect::Splash, *object);
    }

private:
    void Roll() {
        // Runs from 1 at rest to 0 at 90 degrees a second, where the ball no longer rights itself.
        const float calm = 1 - std::min(1.f, std::abs(body->angularVelocity) / 90);
        // Kept within half a turn either way, so that the ball rights itself the short way round:
        // 190 becomes -170.
        const float lean = std::remainder(rolled->rotation.z + body->angularVelocity * Time::Delta(), 360.f);
        rolled->rotation.z = lean * (1 - 5 * calm * Time::Delta());
    }

    float squash = 0;
    float lastY = 0;
};

} // namespace

void LayOutBall(Ball& ball) {
    Object& root = *ball.object;
    root.tag = tag::player;
    root.order = order::ball;
    ball.thisRigidbody = root.Add<Body2D>(RollingBody(ballMass, rollingDrag));
    root.Add<Collider2D>(ColliderSettings{.shape = Shape2D::Circle(ballRadius), .friction = 1, .layers = layer::ball});

    auto& antics = root.Add<BallAntics>();
    antics.body = ball.thisRigidbody;
    antics.upright = root.Child("Look");
    antics.upright->Add<SmoothMotion>(*ball.thisRigidbody);
    antics.speedLines = AddPicture(*antics.upright, "pillar/speed_lines");

    Object& trail = antics.upright->Child("Trail", {.at = {0, 0.4f}});
    trail.Add<Particles>(BubbleStream(2));
    ball.particlePart = trail.Add<Game::FX::FusedParticle>();

    antics.squashed = antics.upright->Child("Squash");
    antics.rolled = AddPicture(*antics.squashed, BallArt(false));
    ball.imageObject = antics.rolled->Get<Sprite>();
}

} // namespace pillar
