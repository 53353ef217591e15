#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

// Short flourishes. Each plays at a point of the layer that it is given, and removes itself.
namespace match3::effects {

using engine::Color;
using engine::Object;
using engine::Vec2;

void Splash(Object& layer, Vec2 at, Color tint);
void Rubble(Object& layer, Vec2 at, Color tint);
void Smoke(Object& layer, Vec2 at);
void Sparkle(Object& layer, Vec2 at);
void Ring(Object& layer, Vec2 at, Color tint, float radius);
// A ring that closes in on the point for that long.
void Countdown(Object& layer, Vec2 at, float seconds);
void Explosion(Object& layer, Vec2 at);
void Beam(Object& layer, Vec2 from, Vec2 to);
void HammerBlow(Object& layer, Vec2 at);

struct Flight {
    float seconds;
    engine::Ease ease = engine::Ease::InSine;
    bool thrown = true; // It dips away from the goal first. Otherwise it goes straight, and may overshoot.
};

// A copy of a piece that swoops to its goal's icon, which bobs as it arrives.
void FlyToGoal(Object& layer, Vec2 from, std::string_view art, Object& icon, Flight flight);

} // namespace match3::effects
