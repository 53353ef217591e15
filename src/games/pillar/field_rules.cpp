/*
 * Works out positions, speeds and angles on the field from plain numbers, without touching the
 * scene or keeping state. The plank's poses come from CarriedPose, and HeightAt reads a height off
 * such a pose.
 */
#include "games/pillar/field_rules.h"

#include <algorithm>
#include <cmath>

namespace pillar {
namespace {

// A tilt of 20 degrees turns the pinwheel by 32; one of 25 would give 40 and is held at 34.
constexpr float pinwheelGearing = 1.6f;
constexpr float pinwheelMaxAngle = 34;

} // namespace

// There is no upper limit: a ball thrown above the top is still in play.
bool IsOutOfBounds(Vec2 place) {
    return place.y < fieldBottom || std::abs(place.x) > fieldHalfWidth;
}

Vec2 RestingBall(const Heights& heights) {
    return {heights.ballStartX, heights.StartHeight() + plankAbovePillar + plankThickness / 2 + ballRadius};
}

// Overshooting the swaying limit and being put back would shake the plank, so the last step is shortened instead.
float SpeedWithinBand(float height, float speed, HeightRange band, float stepSeconds) {
    // At height 1, speed 5 and a step of 0.02, a band ending at 1.05 cuts the speed to 2.5. The
    // second clamp matters when the height is already outside the band: the way back is no faster
    // than the given speed.
    const float next = std::clamp(height + speed * stepSeconds, band.min, band.max);
    return std::clamp((next - height) / stepSeconds, -std::abs(speed), std::abs(speed));
}

float Pose::HeightAt(float x) const {
    return centre.y + (x - centre.x) * std::tan(glm::radians(angle));
}

Pose CarriedPose(PlankKind kind, Side side, PillarHeights pillars, float startY) {
    if (kind == PlankKind::Pinball) {
        // Each flipper points from the shared hinge at x = 0 to the bearing on its own pillar.
        const Vec2 hinge{0, startY - flipperHingeDrop};
        const Vec2 arm = glm::normalize(Vec2{SignOf(side) * pillarX, pillars.Of(side) + plankAbovePillar} - hinge);
        // The sign turns the left arm round before measuring, so a level left flipper has angle 0,
        // not 180.
        return {hinge + arm * flipperLength / 2.f, engine::AngleOf(arm * SignOf(side))};
    }
    // The pillars stand 7 units apart, so a right one that is 7 higher gives 45 degrees.
    const float tilt = engine::AngleOf({2 * pillarX, pillars.right - pillars.left});
    if (kind == PlankKind::Pinwheel)
        return {{0, startY}, std::clamp(tilt * pinwheelGearing, -pinwheelMaxAngle, pinwheelMaxAngle)};
    return {{0, (pillars.left + pillars.right) / 2 + plankAbovePillar}, tilt};
}

} // namespace pillar
