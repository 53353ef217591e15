#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace ballshot {

// How the length of a drag, in board units, becomes a shot.
struct Sling {
    float shootingPower = 90; // Units a second at full power.
    float minimumShootPower = 0.2f;
    float minSwipeLength = 3;
    float swipeCancelLength = 1.5f;
    float maxSwipeLength = 7;

    bool Cancels(float dragLength) const { return dragLength <= swipeCancelLength; }

    // From minimumShootPower to 1.
    float Power(float dragLength) const;
};

// What one physics step takes from a moving ball: a share of its speed or a fixed amount, whichever is more.
struct Resistance {
    float linearDrag = 0.01f;
    float fixedLinearDrag = 0.15f; // Units a second.
    float angularDrag = 0.02f;
    float fixedAngularDrag = 0.3f; // Degrees a second.

    engine::Vec2 Slowed(engine::Vec2 velocity) const;
    float SlowedSpin(float degreesPerSecond) const;
};

// The order in which stars are joined: from `first`, always on to the nearest that is left, the earlier one on a tie.
std::vector<int> ConstellationOrder(std::span<const engine::Vec3> stars, int first);

} // namespace ballshot
