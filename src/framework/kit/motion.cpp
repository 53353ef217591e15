/*
 * Moves the kit's objects with tweens, endless loops and particles. The tweens and loops started
 * here run unscaled, so a paused or slowed game does not hold them up. The components kill the
 * tweens they own before starting new ones, so that two never write one value together. The
 * functions hang the motion on an object and return at once, leaving callbacks to clean up or
 * report later.
 */
#include "framework/kit/motion.h"

#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "engine/tween/animator.h"
#include "framework/kit/foot_strip.h"
#include "framework/sound/sound_manager.h"

namespace kit {

using namespace engine;
using QF::Manager::SoundMgr;

namespace {

float Wave(float t) {
    return glm::sin(t * 2 * pi);
}

// How far t is between two moments.
float Between01(float t, float from, float to) {
    // Clamped at both ends, so that one ramp less a later one makes a pulse: 0 before the first, 1
    // between them, 0 after the second. The two moments must differ, or this divides by zero.
    return glm::clamp((t - from) / (to - from), 0.f, 1.f);
}

} // namespace

// The scale to return to was taken in Awake, so hiding the object halfway through its spring does
// not make a small scale the resting one.
void PopIn::OnEnable() {
    KillTweens(*this);
    object->SetScale(0.01f);
    TweenScale(*object, restingScale, 0.25f).With(Ease::OutBack).Delay(delay).Unscaled().OwnedBy(*this);
}

void FadeIn::OnEnable() {
    KillTweens(*this);
    object->opacity = 0;
    TweenFade(*object, 1, seconds).Unscaled().OwnedBy(*this);
}

void PulseOnChange::Start() {
    text = object->Get<Text>();
    // The words it starts with count as seen, so only a later change pulses.
    shown = text->GetText();
}

void PulseOnChange::LateUpdate() {
    if (shown == text->GetText()) return;
    shown = text->GetText();
    KillTweens(*this);
    PunchScale(*object, 0.18f, 0.25f, {.vibrato = 1, .elasticity = 0.2f}).Unscaled().OwnedBy(*this);
}

void Toast(Object& layer, std::string words, std::string_view icon) {
    constexpr float seconds = 3.5f;
    // Must come before the new strip is added, or that one would go too.
    layer.DestroyChildren();
    FootStrip& place = AddFootStrip(layer, "Toast", sand, cream);
    Object& strip = *place.object;
    Icon(strip, icon, {.at = {46, 0}, .size = {52, 52}, .anchor = anchor::left});
    Label(strip, std::move(words), {.at = {28, 0}, .size = {580, 68}}, secondaryText.Sized(26));
    // Up in 0.3 s, still for 3.5 and down in 0.25, about 4 s in all. The lambdas hold `place` by
    // reference; it lives on the strip, which only the last step destroys.
    Sequence(strip)
        .Append(TweenValue(strip, 0, 1, 0.3f, [&place](float shown) { place.shown = shown; }).With(Ease::OutBack))
        .AppendInterval(seconds)
        .Append(TweenValue(strip, 1, 0, 0.25f, [&place](float shown) { place.shown = shown; }).With(Ease::InQuad))
        .AppendCallback([&strip] { strip.Destroy(); })
        .Unscaled();
}

void Refuse(Object& object) {
    TweenShake(object, &Object::rotation, {0, 0, 5}, 0.35f, {.vibrato = 14}).Unscaled();
    SoundMgr::SFX("refuse");
}

void Bob(Object& object, float height, float seconds) {
    // `rest` is read once, at the call, so place the object first: from then on the loop
    // overwrites its y. With the defaults it is 8 up after 0.5 s and 8 down after 1.5 s.
    AddLoop(object, seconds, [height, rest = object.position.y](Object& self, float t) {
        self.position.y = rest + height * Wave(t);
    }).unscaled = true;
}

void Breathe(Object& object, float share, float seconds) {
    AddLoop(object, seconds, [share, rest = object.scale](Object& self, float t) {
        // Width gives up half the share that height gains: at the peak, a share of 0.03 makes 1.03
        // high and 0.985 wide.
        self.scale = rest * Vec3(1 - share * Wave(t) / 2, 1 + share * Wave(t), 1);
    }).unscaled = true;
}

Object& Rays(Object& parent, const Place& place) {
    Object& rays = *Icon(parent, "ui/rays", place).object;
    // A whole turn in 40 s, so the step from the end of the loop to its start does not show.
    AddLoop(rays, 40, [](Object& self, float t) { self.rotation.z = -360 * t; }).unscaled = true;
    return rays;
}

Object& Twinkles(Object& parent, const Place& place, int count) {
    Object& twinkles = parent.Child("Twinkles", place);
    twinkles.Add<Particles>(ParticleDef{.art = "ui/sparkle",
                                        .count = count,
                                        .stream = true,
                                        .life = {0.9f, 1.5f},
                                        .area = twinkles.Size(),
                                        .speed = {0, 14},
                                        .size = {0.5f, 1},
                                        .colors = {white, Rgb(0xFFE58A)},
                                        .unscaled = true});
    return twinkles;
}

Object& Confetti(Object& parent, const Place& place) {
    Object& confetti = parent.Child("Confetti", place);
    for (const auto& [art, count] : {std::pair("ui/confetti_strip", 46), std::pair("ui/confetti_curl", 14)}) {
        confetti.Add<Particles>(ParticleDef{.art = art,
                                            .count = count,
                                            .life = {1.5f, 2.6f},
                                            .area = {160, 30},
                                            .speed = {500, 1500},
                                            .spread = 150,
                                            .gravity = 300,
                                            .drag = 2.8f,
                                            .size = {0.8f, 1.25f},
                                            .endSize = 0.8f,
                                            .spin = {-420, 420},
                                            .colors = {coral, gold, green, sky, lilac},
                                            .unscaled = true});
    }
    return confetti;
}

void SparkleBurst(Object& parent, Vec3 at, Color color) {
    Burst(parent, at,
          {.art = "ui/sparkle",
           .count = 9,
           .life = {0.35f, 0.6f},
           .speed = {220, 480},
           .drag = 4,
           .spin = {-120, 120},
           .colors = {white, color, color}});
}

void FlyIcons(Object& parent, std::string_view icon, Vec2 from, Vec2 to, int count, std::function<void(float)> landed) {
    constexpr float goldenAngle = 137.5f;
    for (int i = 0; i < count; ++i) {
        Object& flier = *Icon(parent, icon, {.at = from, .size = {64, 64}}).object;
        flier.order = 10;
        // Grows with i and is 1 for the last icon. It lengthens the wait, so the icons land in the
        // order they were made: of 10, the first after about 0.73 s, the last after 1.13 s. With a
        // count of 0 nothing flies and `landed` is never called.
        const float share = (i + 1.f) / count;
        const Vec2 scattered = from + Direction(i * goldenAngle) * (40 + 100 * glm::sqrt(share));
        Sequence(flier)
            .Append(TweenMove(flier, Vec3(scattered, 0), 0.28f).With(Ease::OutCubic))
            .AppendInterval(0.45f * share)
            .Append(TweenMove(flier, Vec3(to, 0), 0.4f).With(Ease::InCubic))
            .Unscaled()
            .OnComplete([&flier, landed, share] {
                SoundMgr::SFX("tick");
                flier.Destroy();
                if (landed) landed(share);
            });
    }
}

Object& HintHand(Object& parent, const Place& place, Vec2 stroke) {
    Object& hint = parent.Child("HintHand", place);
    Object& tip = hint.Child("Tip");
    Object& ring = *Icon(tip, "ui/touch_ring").object;
    Object& hand = tip.Child("Hand");
    hand.Add<Sprite>("ui/hand");
    hand.rotation.z = 18;
    const bool swipes = stroke != Vec2();
    AddLoop(tip, swipes ? 1.6f : 1.1f, [&ring, &hand, stroke, swipes](Object& self, float t) {
        // Pressed from 0.25 to 0.72 of the loop, with a ramp on either side. At 0.15 it is half
        // down, which puts the hand at (7, -11).
        const float down = Eased(Ease::InOutSine, Between01(t, 0.05f, 0.25f) - Between01(t, 0.72f, 0.95f));
        hand.MoveTo(Vec2(14, -22) * (1 - down));
        hand.SetScale(1.05f - 0.15f * down);
        ring.SetScale(0.4f + 0.6f * Between01(t, 0.2f, 0.6f));
        ring.opacity = Between01(t, 0.2f, 0.25f) - Between01(t, 0.55f, 0.8f);
        // Sets off just after the finger is down. A tap has a zero stroke and stays where it is.
        self.MoveTo(stroke * Eased(Ease::InOutSine, Between01(t, 0.28f, 0.75f)));
        // A swipe is invisible at both ends of the loop, which hides the jump back to its start.
        if (swipes) self.opacity = Between01(t, 0, 0.1f) - Between01(t, 0.85f, 1);
    }).unscaled = true;
    return hint;
}

} // namespace kit
