/*
 * Drops sparks along an object's path, paints them while they fade, and can thin such a trail out
 * before its object goes. LateUpdate adds and expires sparks, and Draw derives a spark's look from
 * its age, so nothing in a spark changes after its birth. ReducingSelfDestructiveParticle works on
 * the rate that LateUpdate reads.
 */
#include "games/ballshot/stardust.h"

#include "engine/render/painter.h"
#include "engine/scene/time.h"
#include "games/ballshot/effects.h"

using namespace engine;

namespace ballshot {
namespace {

constexpr float sparkSeconds = 0.55f;
constexpr float scatter = 0.9f;

Vec2 Scattered(float reach) {
    const float x = LookRandom(-reach, reach);
    return {x, LookRandom(-reach, reach)};
}

} // namespace

Stardust::Stardust(Between rate) : rate(rate), art(LoadArt("glimmerax/spark")), glow(LoadArt("glimmerax/glow")) {
    additive = true;
}

void Stardust::LateUpdate() {
    // Sparks are stored in order of birth and live equally long, so the expired ones are at the
    // front.
    const double now = Time::Scaled();
    while (!sparks.empty() && now - sparks.front().bornAt > sparkSeconds) sparks.pop_front();

    const Vec2 position = object->WorldPosition();
    // In the first frame the object counts as unmoved, or a trail would lead from the origin to
    // it.
    const Vec2 from = std::exchange(placed, true) ? lastPosition : position;
    lastPosition = position;
    if (from == position) return;
    // The fraction is carried over: at 20 a second, two frames of 0.03 seconds owe 0.6 and then
    // 1.2, which drops one spark and leaves 0.2.
    for (owed += glm::max(0.f, LookRandom(rate.low, rate.high)) * Time::Delta(); owed >= 1; --owed) {
        const Vec2 dropped = glm::mix(from, position, LookRandom(0, 1));
        sparks.push_back({dropped + Scattered(scatter), Scattered(2 * scatter), LookRandom(0.7f, 1.7f), now});
    }
}

void Stardust::Draw(Painter& painter) {
    for (const Spark& spark : sparks) {
        const float age = Time::Scaled() - spark.bornAt;
        const float left = glm::max(0.f, 1 - age / sparkSeconds);
        // Sparks keep world positions and are converted at each draw, so they don't travel with
        // the object.
        const Vec2 at = object->ToLocal({spark.position + spark.drift * age, 0});
        const Color tint = glm::mix(Rgb(0xC8A8FF), Rgb(0xFFE27A), left);
        const Vec2 dropped = object->ToLocal({spark.position, 0});
        painter.DrawArt(glow, Rect::Around(dropped, Vec2(4.5f * left)), Rgb(0x9A80FF, 0.4f * left));
        painter.DrawArt(art, Rect::Around(at, Vec2(spark.size * (0.3f + 0.7f * left))), WithAlpha(tint, left));
    }
}

} // namespace ballshot

namespace Game::Particle {

void ReducingSelfDestructiveParticle::Start() {
    Schedule(CallAfter(lifeTime, [this] { object->Destroy(); }));
}

void ReducingSelfDestructiveParticle::Update() {
    if (!_particle || (particleLinearReduceRate <= 0 && particleMultiplicativeReduceRate <= 0)) return;
    // With the default values a rate of 60 becomes 51, then 42.9. It may fall below zero, which
    // LateUpdate treats as none.
    for (float* rate : {&_particle->rate.low, &_particle->rate.high})
        *rate = *rate * (1 - particleMultiplicativeReduceRate) - particleLinearReduceRate;
}

} // namespace Game::Particle
