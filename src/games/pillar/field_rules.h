#pragma once

#include "games/pillar/level.h"

// The measures of the field and the rules that need no scene. Lengths are in field units, times in seconds.
namespace pillar {

inline constexpr float pixelsPerUnit = 75;
inline constexpr float fieldTop = 9;
inline constexpr float fieldBottom = -9;
inline constexpr float fieldHalfWidth = 5.5f;

inline constexpr float pillarX = 3.5f;
inline constexpr float plankLength = 8.5f;
inline constexpr float plankThickness = 0.44f;
inline constexpr float plankAbovePillar = 0.8f;
inline constexpr float ballAbovePillar = 1.3f; // In the space of the ball's parent, which sits a little higher.
inline constexpr float flipperLength = 4.4f;
inline constexpr float flipperHingeDrop = 1; // Below the plank's start, so that flippers at rest make a valley.

inline constexpr float ballRadius = 0.7f;
inline constexpr float ballMass = 0.01f; // Trampoline forces and punches are sized for this.
inline constexpr float gravity = 14;
inline constexpr float rollingDrag = 3; // The angular damping that lets a careful player stop the ball.

inline constexpr float itemRadius = 0.6f;
inline constexpr float spinnerRadius = 0.5f;
inline constexpr float sweeperLength = 2.6f;
inline constexpr float tileSize = 0.6f;
inline constexpr float portalRadius = 0.45f;
inline constexpr float parcelRadius = 0.44f;
inline constexpr float cageRadius = 0.78f;

enum class Side { Left, Right };

constexpr float SignOf(Side side) {
    return side == Side::Left ? -1 : 1;
}

// The place is measured from the centre of the level.
bool IsOutOfBounds(Vec2 place);

// The ball's centre on the level plank, before the plank is released.
Vec2 RestingBall(const Heights& heights);

// The vertical speed that takes a pillar at `speed` towards one end of its band and stops it exactly there.
float SpeedWithinBand(float height, float speed, HeightRange band, float stepSeconds);

struct Pose {
    Vec2 centre{};
    float angle = 0;

    // The height of the line through the centre at that x.
    float HeightAt(float x) const;
};

struct PillarHeights {
    float left = 0;
    float right = 0;

    float Of(Side side) const { return side == Side::Left ? left : right; }
};

// Where the pillars carry a plank that was placed at `startY`. Only the pinball plank's two sides differ.
Pose CarriedPose(PlankKind kind, Side side, PillarHeights pillars, float startY);

} // namespace pillar
