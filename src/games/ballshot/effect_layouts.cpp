/*
 * Builds the board's short visual effects from flares, sparks and words. The one-shot layouts
 * begin with LastFor, whose time must cover their longest tween or particle, or the picture would
 * be cut off. The trail and the swap hint differ: the trail carries its own thinning component,
 * and the hint pulses without an end of its own.
 */
#include "framework/kit/kit.h"
#include "games/ballshot/effects.h"
#include "games/ballshot/piece_layouts.h"
#include "games/ballshot/stardust.h"

namespace ballshot {

using namespace engine;

namespace {

constexpr Color starlight = Rgb(0xFFE27A), moonlight = Rgb(0xD6E8FF);

// The usual 0.7 seconds just cover the longest life that Sparks gives, 0.65.
void LastFor(Object& root, float seconds) {
    root.name = "Effect";
    root.order = layer::effect;
    root.Add<Game::FX::SelfDestructive>(seconds);
}

// A picture that swells and fades.
void AddFlare(Object& root, std::string_view art, Color tint, float endScale, float seconds) {
    Object& flare = root.Child("Flare");
    flare.Add<Sprite>(art).color = tint;
    // Growth starts from a quarter of the final size: an end scale of 2 starts at 0.5.
    flare.SetScale(endScale / 4);
    TweenScale(flare, endScale, seconds).With(Ease::OutCubic);
    // The two easings work against each other: growth is quick at first and fading slow. Halfway
    // through, the flare has made 87.5% of its growth but lost only 25% of its opacity, so it is
    // seen near full size before it goes.
    TweenFade(flare, 0, seconds).With(Ease::InQuad);
}

// The given speed is the upper limit, and the slowest sparks get 0.4 of it: 520 gives a range from
// 208 to 520. Callers may still change the returned definition before passing it to AddSparks.
ParticleDef Sparks(int count, float speed, Color tint) {
    return {.art = "glimmerax/spark",
            .count = count,
            .life = {0.35f, 0.65f},
            .speed = {speed * 0.4f, speed},
            .drag = 3.5f,
            .size = {0.45f, 1},
            .spin = {-180, 180},
            .colors = {tint, white}};
}

void AddSparks(Object& root, ParticleDef def) {
    root.Child("Sparks").Add<Particles>(std::move(def));
}

} // namespace

void StarAppearLayout(Object& root) {
    LastFor(root, 0.7f);
    AddSparks(root, Sparks(7, 260, starlight));
}

void StarObtainLayout(Object& root) {
    LastFor(root, 0.7f);
    AddFlare(root, "glimmerax/ring", starlight, 1.5f, 0.45f);
    AddFlare(root, "glimmerax/star", white, 1.7f, 0.3f);
    AddSparks(root, Sparks(14, 520, starlight));
}

void LastStarObtainLayout(Object& root) {
    LastFor(root, 1);
    AddFlare(root, "glimmerax/star_halo", white, 2, 0.9f);
    AddFlare(root, "glimmerax/ring", starlight, 3, 0.7f);
    AddFlare(root, "glimmerax/star", white, 2.4f, 0.45f);
    ParticleDef sparks = Sparks(32, 950, starlight);
    // These sparks outlive the usual ones, which is why this effect lasts 1 second instead of 0.7.
    sparks.life = {0.6f, 0.95f};
    AddSparks(root, sparks);
}

void StarClearLayout(Object& root) {
    LastFor(root, 0.7f);
    root.Add<Game::FX::RandomTransform2D>();
    AddFlare(root, "glimmerax/glow", starlight, 2.4f, 0.6f);
    AddFlare(root, "glimmerax/spark", white, 3.5f, 0.5f);
    AddSparks(root, Sparks(9, 380, starlight));
}

void SwapEffectLayout(Object& root) {
    LastFor(root, 0.7f);
    AddFlare(root, "glimmerax/ring", moonlight, 1.4f, 0.4f);
    AddSparks(root, Sparks(10, 400, moonlight));
}

void TrailLayout(Object& root) {
    root.name = "Trail";
    // An order relative to the ball: added to the ball's layer, it gives the trail's layer.
    root.order = layer::trail - layer::ball;
    root.Add<Stardust>(Between{130, 170});
    // This takes the place of LastFor; the trail is meant to thin out, not to end at one stroke.
    auto& thinning = root.Add<Game::Particle::ReducingSelfDestructiveParticle>();
    thinning.lifeTime = 3.5f;
    thinning.particleLinearReduceRate = 0.35f;
    thinning.particleMultiplicativeReduceRate = 0.01f;
}

void WallHitLayout(Object& root) {
    LastFor(root, 0.7f);
    AddFlare(root, "glimmerax/glow", moonlight, 1.2f, 0.25f);
    ParticleDef sparks = Sparks(6, 380, moonlight);
    // Of the bursts here, only this one is given a direction and a spread.
    sparks.direction = 45;
    sparks.spread = 150;
    AddSparks(root, sparks);
}

void BallHitLayout(Object& root) {
    LastFor(root, 0.7f);
    AddFlare(root, "glimmerax/spark", white, 2.6f, 0.25f);
    AddSparks(root, Sparks(7, 400, Rgb(0xFFC9E0)));
}

void LastSecondBonusLayout(Object& root) {
    LastFor(root, 1.3f);
    Object& words = *kit::Label(root, Localize("Glimmerax_JustInTime"), {.at = {0, 2}, .size = {9, 2}},
                                kit::Outlined(34, Rgb(0x5B3FB0)))
                         .object;
    words.Add<kit::PopIn>();
    // The words rise from 2 to 4 in 1.2 seconds. Their fade starts at 0.95 and ends at 1.25, just
    // inside the effect's 1.3 seconds.
    TweenMoveY(words, 4, 1.2f);
    TweenFade(words, 0, 0.3f).Delay(0.95f);
}

void SwapHintLayout(Object& root) {
    root.name = "SwapHint";
    root.order = layer::marker;
    root.Add<kit::PopIn>();
    // The ring is a child of its own, so that its pulse doesn't scale the label beside it.
    Object& ring = root.Child("Ring");
    ring.Add<Sprite>("glimmerax/ring").color = starlight;
    // Swells to 1.15 and shrinks back, 0.45 seconds each way, for as long as the hint exists.
    TweenScale(ring, 1.15f, 0.45f).With(Ease::InOutSine).Loops(forever, Loop::Yoyo);
    kit::Label(root, Localize("Glimmerax_Hint_Swap"), {.at = {0, 3.6f}, .size = {9, 2}},
               kit::Outlined(30, Rgb(0x5B3FB0)));
}

} // namespace ballshot
