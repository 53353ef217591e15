/*
 * Builds the named animator states of a character's body. Pose functions turn a time from 0 to 1
 * into height, stretch, lean and size, State wraps each in a routine that writes them to the body,
 * and the table chains the states by name, so a Hop runs into Land and then Idle.
 */
#include "games/chase/character_motions.h"

#include "games/chase/entity.h"

namespace Game::Chaser {
namespace {

using engine::Ease;
using engine::Eased;
using engine::pi;

struct Pose {
    float height = 0;
    float stretch = 0; // Taller and thinner; below 0, squashed.
    float lean = 0;    // Degrees.
    float size = 1;
};

// All four values are written each time, so nothing of the previous state's pose lingers. A
// stretch of 0.12 makes the body 0.88 wide and 1.12 tall.
engine::AnimatorState State(float seconds, Pose (*poseAt)(float t), std::string next = {}) {
    const auto pose = [poseAt](Object& body, float t) {
        const auto [height, stretch, lean, size] = poseAt(t);
        body.position.y = height;
        body.scale = {size * (1 - stretch), size * (1 + stretch), 1};
        body.rotation.z = lean;
    };
    return {.seconds = seconds, .pose = pose, .next = std::move(next)};
}

// One whole sine wave ends where it began, so Idle can follow itself without a jerk.
Pose Breathe(float t) {
    return {.stretch = 0.022f * glm::sin(2 * pi * t)};
}

// 4t(1 - t) is 0 at both ends and 1 halfway, so the hop peaks at 46.
Pose Hop(float t) {
    return {.height = 46 * 4 * t * (1 - t), .stretch = 0.12f * glm::sin(pi * t)};
}

Pose Land(float t) {
    return {.stretch = -0.18f * glm::sin(pi * t)};
}

Pose Glide(float t) {
    return {.stretch = -0.1f, .lean = 7 * glm::sin(4 * pi * t)};
}

Pose Vanish(float t) {
    return {.stretch = -0.5f * t, .size = 1 - t * t};
}

Pose Sink(float t) {
    return {.stretch = 0.5f * t, .size = 1 - t};
}

Pose Rise(float t) {
    return {.height = 24 * glm::sin(pi * t), .stretch = 0.5f * (1 - t), .size = t};
}

// Ends 22 up and at 85 degrees, after OutBack has swung a little beyond that.
Pose Topple(float t) {
    return {.height = 70 * glm::sin(pi * t) + 22 * t, .lean = 85 * Eased(Ease::OutBack, t)};
}

} // namespace

engine::Animator& AddCharacterMotions(Object& body) {
    return body.Add<engine::Animator>()
        .Define("Idle", State(2.2f, Breathe, "Idle"))
        .Define("Hop", State(0.34f, Hop, "Land"))
        .Define("Land", State(0.16f, Land, "Idle"))
        .Define("Glide", State(0.8f, Glide, "Glide"))
        .Define("Enemy_Die", State(dieSeconds, Vanish))
        .Define("Player_Down", State(warpSeconds, Sink))
        .Define("Player_Up", State(warpSeconds, Rise, "Land"))
        .Define("Ani_Die", State(0.45f, Topple));
}

} // namespace Game::Chaser
