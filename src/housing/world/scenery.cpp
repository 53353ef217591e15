/*
 * Fades the sky, the sun and the tinted parts from one time of day to another. SetTimeOfDay
 * switches sun, moon and stars at once, then lets a half-second tween drive Blend.
 */
#include "housing/world/scenery.h"

#include "engine/tween/tween.h"
#include "housing/art/house_art.h"
#include "housing/common/reveal.h"

void scNightLightController::SetLight(bool on) {
    housing::Show(*object, on);
}

void scSunLightController::SetLight(bool on) {
    housing::Show(*object, on);
}

namespace housing {

using engine::Rgb;

namespace {

constexpr Scenery::Tints zenith{Rgb(0x66C2F8), Rgb(0x7868C8), Rgb(0x161A52)};
constexpr Scenery::Tints horizon{Rgb(0xCBEBFC), Rgb(0xFFB898), Rgb(0x4A4C9C)};
// The sun sinks towards the roofs at dusk. Measured from the top of the sky.
constexpr std::array sunHeight{-184.f, -290.f, -420.f};

} // namespace

void Scenery::SetTimeOfDay(int time) {
    const int from = std::exchange(shown, time);
    // The number is cast to the engine's enum and also indexes the tint arrays, so all of them
    // must keep the order day, dusk, night.
    houseTime = static_cast<engine::TimeOfDay>(time);
    Show(*sun, time != night);
    Show(*moon, time == night);
    Show(*gBgStar, time == night);
    // With shown still at -1 there is no earlier time to index, so the first call sets the colours
    // directly.
    if (from < 0) return Blend(time, time, 1);
    engine::KillTweens(*this);
    engine::TweenValue(*this, 0, 1, 0.5f, [this, from, time](float share) { Blend(from, time, share); });
}

void Scenery::Blend(int from, int to, float share) {
    const auto mix = [=](const auto& values) { return glm::mix(values[from], values[to], share); };
    sky->top = mix(zenith);
    sky->bottom = mix(horizon);
    // Halfway from day to dusk the sun stands at (-184 - 290) / 2 = -237.
    sun->position.y = mix(sunHeight);
    for (const Tinted& each : tinted) each.part->color = mix(each.tints);
}

} // namespace housing
