#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "games/pillar/field_rules.h"

// How the things on the field are drawn. A picture is always a child of the thing, so it can move without its collider.
namespace pillar {

// From back to front.
namespace order {
inline constexpr int jets = 1, pipes = 2, behindPlank = 4, plank = 6, pieces = 10, ball = 30, sea = 40, effects = 50;
}

inline constexpr float seaLevel = -5.9f;

// Whether the player chose the chick and its eggs over the penguin and its fish.
bool IsSkinChosen();
std::string BallArt(bool skin);
// The ball in a life ring, for a lost level.
std::string SoakedArt(bool skin);
// A target without its bubble, for counters.
std::string ItemIconArt(bool skin);

engine::Object& AddPicture(engine::Object& parent, std::string_view art, Vec2 at = {});

// A child that is drawn between the last two physics steps of the body that carries it, turning included.
engine::Object& AddSmoothed(engine::Object& parent);

// "Hold to tilt" under a hint hand, on a card of its own so that it reads over the sky and the sea alike.
engine::Object& AddHoldWords(engine::Object& parent, Vec2 at, float width);

// One turn anticlockwise in that many seconds; clockwise when negative.
void AddSpin(engine::Object& picture, float seconds);
void AddBob(engine::Object& picture, float height, float seconds, float phase = 0);

} // namespace pillar
