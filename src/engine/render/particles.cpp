/*
 * Draws particles without storing any of them: a generator seeded from the emitter's seed and the
 * particle's number yields the same life, place and speed in every frame, and formulas give the
 * rest from the age. The random values must therefore be taken in a fixed order. Restart sets the
 * start time and the seed that Draw relies on.
 */
#include "engine/render/particles.h"

#include <cmath>

#include "engine/core/rng.h"
#include "engine/core/statics.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float fadeInShare = 0.15f;
constexpr float fadeOutShare = 0.35f;

std::uint64_t& emittersMade = Static<std::uint64_t>();

float Pick(Between range, Rng& rng) {
    return rng.Range(range.low, range.high);
}

} // namespace

Particles::Particles(ParticleDef def) : def(std::move(def)), art(LoadArt(this->def.art)) {
    additive = this->def.additive;
}

double Particles::Now() const {
    return def.unscaled ? Time::Unscaled() : Time::Scaled();
}

void Particles::Restart() {
    startedAt = Now();
    stoppedAt.reset();
    seed = Rng(++emittersMade).Next();
    if (def.destroysObject) Schedule(CallAfter(def.life.high, [this] { object->Destroy(); }));
}

void Particles::Draw(Painter& painter) {
    const Mat4 matrix = painter.context.matrix;
    for (int number = 0; number < def.count; ++number) {
        // DrawParticle multiplies its own placement into the matrix.
        painter.context.matrix = matrix;
        DrawParticle(painter, number, Now() - startedAt);
    }
}

void Particles::DrawParticle(Painter& painter, int number, float age) const {
    Rng rng(seed + number * 0x1234567);
    const float life = Pick(def.life, rng);
    if (def.stream) {
        age += life * number / def.count; // Already in full flow when it is first shown.
        // Each rebirth reseeds the generator, so a particle does not repeat its last flight.
        rng = Rng(rng.Next() + static_cast<int>(age / life));
        age = std::fmod(age, life);
        // Now less age is the moment of birth: after a stop at 10, at time 11 a particle aged 1.5
        // flies on and one aged 0.4 is left out.
        if (stoppedAt && Now() - age > *stoppedAt) return;
    }
    const float t = age / life;
    if (t >= 1) return;

    const Vec2 birthplace{def.area.x * (rng.Unit() - 0.5f), def.area.y * (rng.Unit() - 0.5f)};
    const Vec2 heading = Direction(def.direction + def.spread * (rng.Unit() - 0.5f));
    // Distance at a speed that decays exponentially: with a drag of 2 it never exceeds half a
    // second's worth. Without drag the formula would divide by zero.
    const float travelTime = def.drag > 0 ? (1 - std::exp(-def.drag * age)) / def.drag : age;
    const Vec2 at = birthplace + heading * Pick(def.speed, rng) * travelTime - Vec2(0, def.gravity * age * age / 2);
    const float firstSize = Pick(def.size, rng);
    const float spin = Pick(def.spin, rng);
    const Vec2 across = Direction(spin * (age + rng.Unit() * 10)) * glm::mix(1.f, def.endSize, t * t);
    Color tint = def.colors.empty() ? white : rng.Pick(def.colors);
    tint.a *= glm::min(1.f, (1 - t) / fadeOutShare) * (def.stream ? glm::min(1.f, t / fadeInShare) : 1);

    const float unit = painter.context.artScale;
    painter.context.matrix *= Mat4({across, 0, 0}, {-across.y, across.x, 0, 0}, {0, 0, 1, 0}, {at * unit, 0, 1});
    painter.DrawArt(art, Rect::Around({}, art.Size() * firstSize * unit), tint);
}

Object& Burst(Object& parent, Vec3 at, ParticleDef def) {
    Object& burst = parent.Child("Burst");
    burst.position = at;
    burst.billboard = true;
    // Set before the definition is handed over, so the object goes even if the caller did not ask
    // for it.
    def.destroysObject = true;
    burst.Add<Particles>(std::move(def));
    return burst;
}

} // namespace engine
