/*
 * Creates short-lived objects on a given layer, animates them with particles or tweens, and lets
 * them go. Bursts go through Spray, while rings, beams and the hammer are pieces that
 * FadeAndRemove clears away. Countdown and FlyToGoal destroy their pieces when their main tween
 * completes. Nothing is returned, so callers start an effect and forget it.
 */
#include "games/match3/view/effects.h"

#include "games/match3/view/particle_effect.h"
#include "games/match3/view/pieces.h"

namespace match3::effects {
namespace {

using engine::Ease;
using engine::Rgb;

constexpr int overTopBar = 20;
// Divides a wanted radius to give a scale: 62 shows the ring at its own size, and 190 at about
// three times that.
constexpr float ringArtRadius = 62;

void Spray(Object& layer, Vec2 at, engine::ParticleDef def) {
    layer.Child("Effect", {.at = at}).Add<ParticleEffect>(std::move(def), ParticleEffect::Options{});
}

// The delay lets another motion finish before the fade, and the piece is destroyed when the fade
// ends.
void FadeAndRemove(Object& piece, float seconds, float delay = 0) {
    TweenFade(piece, 0, seconds).Delay(delay).With(Ease::InQuad).OnComplete([&piece] { piece.Destroy(); });
}

} // namespace

void Splash(Object& layer, Vec2 at, Color tint) {
    Spray(layer, at,
          {.art = "match3/droplet",
           .count = 8,
           .life = {0.3f, 0.5f},
           .speed = {200, 420},
           .gravity = 900,
           .drag = 3,
           .size = {0.5f, 1.1f},
           .colors = {tint, tint, glm::mix(tint, engine::white, 0.6f)}});
    Ring(layer, at, tint, 62);
}

void Rubble(Object& layer, Vec2 at, Color tint) {
    Spray(layer, at,
          {.art = "match3/shard",
           .count = 10,
           .life = {0.4f, 0.6f},
           .area = {50, 50},
           .speed = {180, 420},
           .spread = 200,
           .gravity = 1600,
           .size = {0.6f, 1.3f},
           .endSize = 0.6f,
           .spin = {-400, 400},
           .colors = {tint, glm::mix(tint, engine::white, 0.4f)}});
}

void Smoke(Object& layer, Vec2 at) {
    Spray(layer, at,
          {.art = "match3/droplet",
           .count = 9,
           .life = {0.45f, 0.7f},
           .area = {50, 40},
           .speed = {60, 170},
           .spread = 90,
           .size = {1.4f, 2.4f},
           .colors = {Rgb(0xF0E8F4, 0.8f), Rgb(0xC8B8D4, 0.8f)}});
}

void Sparkle(Object& layer, Vec2 at) {
    Spray(layer, at,
          {.art = "ui/sparkle",
           .count = 5,
           .life = {0.35f, 0.6f},
           .area = {60, 60},
           .speed = {40, 140},
           .size = {0.35f, 0.7f},
           .colors = {engine::white, Rgb(0xFFE08A)}});
}

void Ring(Object& layer, Vec2 at, Color tint, float radius) {
    engine::Sprite& ring = AddPiece(layer, "match3/ring", at);
    ring.color = tint;
    // Growth starts at a radius of about 25, so a ring asked to be smaller than that would shrink
    // instead. It fades over the same time as it grows.
    ring.object->SetScale(0.4f);
    TweenScale(*ring.object, radius / ringArtRadius, 0.28f).With(Ease::OutCubic);
    FadeAndRemove(*ring.object, 0.28f);
}

void Countdown(Object& layer, Vec2 at, float seconds) {
    engine::Sprite& ring = AddPiece(layer, "match3/ring", at);
    ring.color = Rgb(0xFFE45C);
    Object& closing = *ring.object;
    closing.opacity = 0;
    closing.SetScale(100 / ringArtRadius);
    TweenFade(closing, 1, seconds / 3);
    // Linear, so that the ring's size shows evenly how much time is left. It goes from radius 100
    // to 48 and is fully visible after a third of the time.
    TweenScale(closing, 48 / ringArtRadius, seconds).With(Ease::Linear).OnComplete([&closing] { closing.Destroy(); });
}

void Explosion(Object& layer, Vec2 at) {
    Ring(layer, at, Rgb(0xFFE45C), 190);
    Spray(layer, at,
          {.art = "match3/droplet",
           .count = 20,
           .life = {0.3f, 0.5f},
           .speed = {200, 750},
           .drag = 5,
           .size = {1.8f, 3.4f},
           .endSize = 0.1f,
           .colors = {Rgb(0xFFE45C), Rgb(0xFF8A2E), Rgb(0xFFFDEB)}});
}

void Beam(Object& layer, Vec2 from, Vec2 to) {
    constexpr float artLength = 64;
    const Vec2 along = to - from;
    Object& beam = layer.Child("Beam", {.at = from});
    beam.rotation.z = engine::AngleOf(along);
    // Shifted by half its length, so that the art starts at the beam's origin and stretches away
    // from it. A distance of 320 gives a scale of 5.
    AddPiece(beam, "match3/beam", {artLength / 2, 0});
    beam.scale = {0, 1.4f, 1};
    TweenScale(beam, {glm::length(along) / artLength, 1, 1}, 0.1f);
    // The fade waits the 0.1 seconds that the beam takes to reach its end.
    FadeAndRemove(beam, 0.25f, 0.1f);
}

void HammerBlow(Object& layer, Vec2 at) {
    // The object's origin is the grip, so turning it swings the head in an arc. At 45 degrees the
    // head is about 88 to the left and level with the grip, which stands 85 to the right of the
    // target, so the blow lands almost on it.
    constexpr Vec2 headFromGrip{-62, 62};
    Object& grip = layer.Child("Ani_Hammer", {.at = at + Vec2(85, 15)});
    grip.order = 1;
    AddPiece(grip, "icons/hammer", headFromGrip / 2.f).object->SetScale(1.8f);
    grip.rotation.z = -40;
    engine::Sequence(grip)
        .Append(TweenRotate(grip, {0, 0, 45}, 0.1f).With(Ease::InQuad))
        .Append(TweenRotate(grip, {0, 0, 10}, 0.3f).With(Ease::OutBack));
    // The swing and the rebound take 0.4 seconds together, and the fade starts after them.
    FadeAndRemove(grip, 0.2f, 0.4f);
    Ring(layer, at, engine::white, 100);
}

void FlyToGoal(Object& layer, Vec2 from, std::string_view art, Object& icon, Flight flight) {
    Object& flyer = *AddPiece(layer, art, from).object;
    flyer.order = overTopBar;
    // The icon may be in another part of the scene, so its place is converted to this layer's
    // space, once, at the start.
    const Vec2 to = layer.ToLocal(icon.WorldPosition());
    // The bend is the curve's control point. A thrown piece from x 200 to x 0 bends towards x 260
    // and 110 below its start. The midpoint gives a straight line instead.
    const Vec2 bend = flight.thrown ? from + Vec2((from.x - to.x) * 0.3f, -110) : (from + to) / 2.f;
    TweenValue(flyer, 0, 1, flight.seconds,
               [&flyer, from, bend, to](float t) {
                   // Blending the two blends gives a quadratic curve. An ease that passes 1
                   // carries the piece beyond the icon and back.
                   flyer.MoveTo(glm::mix(glm::mix(from, bend, t), glm::mix(bend, to, t), t));
                   flyer.SetScale(glm::mix(1.1f, 0.55f, t));
               })
        .With(flight.ease)
        .OnComplete([&flyer, target = engine::Ref<Object>(icon)] {
            // The icon may be destroyed during the flight, so it is checked before it is punched.
            if (target) PunchScale(*target, 0.1f, 0.2f);
            flyer.Destroy();
        });
}

} // namespace match3::effects
