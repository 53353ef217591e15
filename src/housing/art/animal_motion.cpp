/*
 * Turns a motion and a time into a pose, and the pose into matrices for the body and its joints.
 * PoseAt begins with the resting pose and lets the motion's function overwrite or add to it;
 * BlendPoses eases between two motions. BodyPlace then places the whole figure, and JointPlaces
 * bends each joint on top of that. Nothing is stored between calls, so the same input gives the
 * same pose.
 */
#include "housing/art/animal_motion.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

namespace housing {
namespace {

using engine::Joint;
using engine::Mat4;

// The search is case-sensitive and includes both underscores: a state that ends in "_Jump" has no
// motion. When several words occur, the first in this table wins.
constexpr std::pair<std::string_view, Motion> motionWords[] = {
    {"_Jump_", Motion::Jump}, {"_Spin_", Motion::Spin}, {"_Run_", Motion::Run},   {"_Walk_", Motion::Walk},
    {"_Turn_", Motion::Turn}, {"_Flap_", Motion::Flap}, {"_wing_", Motion::Flap}, {"_Swimming_", Motion::Swim},
};

constexpr float legLength = .42f; // How much higher the body is when it stands on its legs.

float Wave(float seconds, float period) {
    return std::sin(2 * engine::pi * seconds / period);
}

// From 0 up to 1 and back while `t` goes from `from` to `to`; 0 outside.
float Hump(float t, float from, float to) {
    return t > from && t < to ? std::sin(engine::pi * (t - from) / (to - from)) : 0;
}

AnimalPose Resting(float life) {
    // A blink comes at 2.6 s and a double one at 6.4 s in every 7.3 s. The factor 1.6, capped at
    // 1, holds the eyes fully shut for over half of each blink. The periods differ so that the
    // small movements drift apart.
    const float blinks = std::fmod(life, 7.3f), glance = std::fmod(life, 11.f);
    return {.stretch = .018f * Wave(life, 2.8f),
            .headRoll = 3 * Wave(life, 6.1f),
            .headTurn = 16 * (Hump(glance, 5, 7.5f) - Hump(glance, 7.5f, 10)),
            .tail = 14 * Wave(life, 1.9f),
            .ears = 12 * Hump(std::fmod(life, 5.2f), 4.8f, 5.1f),
            .eyesShut = glm::min(
                1.f, 1.6f * (Hump(blinks, 2.6f, 2.82f) + Hump(blinks, 6.4f, 6.62f) + Hump(blinks, 6.75f, 6.97f)))};
}

void GoRound(AnimalPose& pose, float seconds, float lapSeconds) {
    const float degrees = 360 * seconds / lapSeconds - 90;
    const engine::Vec2 along = engine::Direction(degrees);
    pose.x = along.y;
    pose.z = along.x;
    // The heading runs a quarter turn ahead of the place on the circle, so the animal faces along
    // its path. After a quarter of a lap the place is at 0 degrees and the heading at 90.
    pose.heading = degrees + 90;
}

void Step(AnimalPose& pose, float seconds, float period, float bounce) {
    pose.standing = 1;
    pose.stride = Wave(seconds, period);
    // The absolute value gives two bounces in each period, one for either leg.
    pose.lift += bounce * glm::abs(pose.stride);
    pose.sway = 5 * pose.stride;
}

void Jump(AnimalPose& pose, float seconds) {
    // Each loop of 1.5 s crouches until .3, flies until .95, squashes on landing until 1.25 and
    // then rests. The peak of 1.05 equals highestJump in animal_figure.cpp, which sizes the
    // preview by it.
    const float t = std::fmod(seconds, 1.5f), air = Hump(t, .3f, .95f);
    pose.lift = 1.05f * air;
    pose.stretch += .12f * Hump(t, .3f, .65f) - .18f * Hump(t, 0, .3f) - .16f * Hump(t, .95f, 1.25f);
    pose.armsOut = 115 * air;
    pose.standing = .55f * air;
    pose.ears += 22 * Hump(t, .6f, 1.2f);
}

void Spin(AnimalPose& pose, float seconds) {
    const float t = std::fmod(seconds, 2.6f), whirl = Hump(t, .2f, 1.8f);
    // Two whole turns end facing as they began, so the loop restarts without a jerk.
    pose.heading = 720 * glm::smoothstep(.2f, 1.8f, t);
    pose.standing = 1;
    pose.lift = .2f * whirl;
    pose.armsOut = 30 + 50 * whirl + 80 * Hump(t, 1.8f, 2.6f);
    pose.stretch += -.1f * Hump(t, 0, .3f);
    pose.sway = 8 * Hump(t, 1.8f, 2.5f);
    pose.ears += 20 * whirl;
}

// Hops a quarter turn to look one way and the other, then all the way round.
void Turn(AnimalPose& pose, float seconds) {
    // Four beats need five headings, as each beat goes from one to the next. The last, 360, looks
    // the same as the first.
    constexpr std::array headings{0.f, 60.f, -60.f, 0.f, 360.f};
    const float beats = std::fmod(seconds / .9f, 4.f), t = glm::fract(beats);
    const int beat = static_cast<int>(beats);
    // The turn takes the first 65% of a beat and then holds. At 1.35 s, halfway through the second
    // beat, the heading has gone from 60 to about -44.
    pose.heading = glm::mix(headings[beat], headings[beat + 1], glm::smoothstep(0.f, .65f, t));
    pose.lift = .4f * Hump(t, 0, .65f);
    pose.armsOut = 55 * Hump(t, 0, .65f);
    pose.stretch += -.12f * Hump(t, .65f, 1);
}

void Flap(AnimalPose& pose, float seconds) {
    // The wings reach their full beat at a quarter of the flight's height and keep it until the
    // landing.
    const float flight = Hump(std::fmod(seconds, 3.f), .1f, 2.4f), beating = glm::min(1.f, 4 * flight);
    pose.lift = .85f * flight + .05f * beating * Wave(seconds, .26f);
    pose.armsOut = beating * (55 + 45 * Wave(seconds, .26f));
    pose.sway = 7 * flight * Wave(seconds, 1.15f);
}

void Swim(AnimalPose& pose, float seconds) {
    GoRound(pose, seconds, 5.5f);
    pose.lean = 24;
    pose.lift = .06f + .06f * Wave(seconds, 1.1f);
    pose.armsOut = 55 + 35 * Wave(seconds, 1.1f);
    // The legs kick at twice the rate of the arm strokes.
    pose.stride = .6f * Wave(seconds, .55f);
}

// The turn of a joint about its own axes. A mirrored joint's frame mirrors it.
Mat4 BendOf(const AnimalPose& pose, const Joint& joint) {
    using engine::TurnedX, engine::TurnedY, engine::TurnedZ;
    // Joints left of the middle take the opposite stride, which makes the two sides alternate.
    const float swing = joint.frame[3].x < 0 ? -pose.stride : pose.stride;
    // The head undoes .6 of the lean to keep looking ahead: a swimmer's lean of 24 tilts it back
    // by 14.4.
    if (joint.name == "head") return TurnedY(pose.headTurn) * TurnedZ(pose.headRoll) * TurnedX(-.6f * pose.lean);
    if (joint.name == "eye") return engine::Scaled({1 + .1f * pose.eyesShut, 1 - .88f * pose.eyesShut, 1});
    if (joint.name == "ear") return TurnedZ(-pose.ears);
    if (joint.name == "tail") return TurnedY(pose.tail);
    if (joint.name == "wing") return TurnedZ(pose.armsOut * .8f) * TurnedX(-18 * swing);
    if (joint.name == "leg") return TurnedX(78 * pose.standing + 30 * swing);
    // A foot rises only in the half of the stride that carries it forward.
    if (joint.name == "foot") return engine::Moved({0, .1f * glm::max(0.f, swing), .18f * swing});
    if (joint.name != "arm") return Mat4(1);
    const float lowered = glm::max(pose.standing * .6f, glm::min(1.f, pose.armsOut / 60));
    return TurnedZ(pose.armsOut + 22 * pose.standing) * TurnedX(32 * lowered - 32 * swing);
}

} // namespace

std::optional<Motion> MotionNamed(std::string_view state) {
    for (const auto& [word, motion] : motionWords) {
        if (state.find(word) != state.npos) return motion;
    }
    return std::nullopt;
}

AnimalPose PoseAt(Motion motion, float seconds, float life) {
    // The resting pose has to come first, because several motions add to its stretch and ears.
    AnimalPose pose = Resting(life);
    switch (motion) {
        case Motion::Idle: break;
        case Motion::Jump: Jump(pose, seconds); break;
        case Motion::Spin: Spin(pose, seconds); break;
        case Motion::Turn: Turn(pose, seconds); break;
        case Motion::Flap: Flap(pose, seconds); break;
        case Motion::Swim: Swim(pose, seconds); break;
        case Motion::Walk:
            GoRound(pose, seconds, 5);
            Step(pose, seconds, .8f, .05f);
            break;
        case Motion::Run:
            GoRound(pose, seconds, 2.1f);
            Step(pose, seconds, .42f, .2f);
            pose.lean = 13;
            pose.armsOut = 18;
            break;
    }
    return pose;
}

AnimalPose BlendPoses(const AnimalPose& from, const AnimalPose& to, float share) {
    AnimalPose pose = to;
    // Head, tail, ears and eyes are not blended but come straight from `to`.
    for (const auto field : {&AnimalPose::x, &AnimalPose::z, &AnimalPose::lift, &AnimalPose::lean, &AnimalPose::sway,
                             &AnimalPose::stretch, &AnimalPose::standing, &AnimalPose::stride, &AnimalPose::armsOut})
        pose.*field = glm::mix(from.*field, to.*field, share);
    // Whole turns are dropped first: from 700 degrees the animal turns on from -20 and does not
    // unwind almost two turns.
    pose.heading = glm::mix(std::remainder(from.heading, 360.f), to.heading, share);
    return pose;
}

Mat4 BodyPlace(const AnimalPose& pose, std::span<const Joint> joints, float roam) {
    const bool hasLegs = std::ranges::find(joints, "leg", &Joint::name) != joints.end();
    // Only a figure with legs is raised by standing. The width shrinks by half the stretch to keep
    // the bulk: a stretch of .12 makes it 1.12 high and .94 wide.
    const float height = pose.lift + (hasLegs ? legLength * pose.standing : 0), width = 1 - pose.stretch / 2;
    return engine::Moved({pose.x * roam, height, pose.z * roam}) * engine::TurnedY(pose.heading) *
           engine::TurnedX(pose.lean) * engine::TurnedZ(pose.sway) * engine::Scaled({width, 1 + pose.stretch, width});
}

std::vector<Mat4> JointPlaces(const AnimalPose& pose, std::span<const Joint> joints, const Mat4& body) {
    // The body comes first, so joint i has its place at i + 1 and a parent of -1 means the body. A
    // parent must stand before its children in the list, as its place is read while the list
    // grows.
    std::vector<Mat4> places{body};
    for (const Joint& joint : joints) {
        Mat4 pivot = joint.frame; // Without its scale, which would shear what turns in it.
        for (int axis = 0; axis < 3; ++axis) pivot[axis] = glm::normalize(pivot[axis]);
        // Goes into the joint's frame, bends there and comes back, so an unbent joint simply
        // follows its parent.
        places.push_back(places[joint.parent + 1] * pivot * BendOf(pose, joint) * glm::inverse(pivot));
    }
    return places;
}

} // namespace housing
