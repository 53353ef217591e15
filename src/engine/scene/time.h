#pragma once

#include <cstdint>

// Game time. It advances in fixed steps, whatever the display does.
namespace engine::Time {

inline constexpr float frameSeconds = 1.f / 60;
inline constexpr float physicsSeconds = 0.02f;

// Scaled seconds in this frame.
float Delta();

// Scaled and unscaled seconds since the world was made.
double Scaled();
double Unscaled();
std::int64_t Frame();

// 0 stops scaled waits, scaled tweens and physics; updates still run.
float Scale();
void SetScale(float scale);

// While something from outside the game covers it, game time stands still whatever the scale is set to.
bool IsSuspended();
void SetSuspended(bool suspended);

// Puts the physics steps in a known phase to the frames, so that a level replays alike whatever came before it.
void RestartPhysicsClock();

// How far the frame is into the next physics step, from 0 to 1, for drawing bodies between steps.
float PhysicsBlend();

} // namespace engine::Time
