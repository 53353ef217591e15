#pragma once

#include "engine/render/particles.h"
#include "games/pillar/field_rules.h"

namespace pillar {

enum class Effect { Pop, Puff, Ouch, Splash, Land, Creak, Splinters, Bounce, Resize, Punch, Unlock };

// A burst at that point of the field that `near` is on, with its sound if it has one.
void Play(Effect effect, const engine::Object& near, Vec2 place);
// The same, where the object is.
void Play(Effect effect, const engine::Object& source);

// A ring that spreads from under a finger.
void ShowRipple(const engine::Object& near, Vec2 place);

// Small bubbles that rise for as long as their object lives.
engine::ParticleDef BubbleStream(int count);

} // namespace pillar
