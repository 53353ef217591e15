#pragma once

#include <optional>
#include <span>

#include "engine/model/model.h"

// How every animal moves, as pure functions of time. Lengths are in the figure's units and angles in degrees.
namespace housing {

enum class Motion { Idle, Jump, Spin, Run, Walk, Turn, Flap, Swim };

// The motion of an animator state such as "Ani_BedRoom_Jump_01"; nothing for an unknown one.
std::optional<Motion> MotionNamed(std::string_view state);

struct AnimalPose {
    float x = 0, z = 0; // From its seat, in radii of its walk.
    float lift = 0;
    float heading = 0, lean = 0, sway = 0;
    float stretch = 0; // The share by which it is taller, and thinner to match.
    float standing = 0;
    float stride = 0; // From -1 to 1; the limbs of one side swing against those of the other.
    float armsOut = 0;
    float headRoll = 0, headTurn = 0;
    float tail = 0, ears = 0;
    float eyesShut = 0;
};

// `seconds` counts from the start of the motion. `life` never restarts: it keeps the breath and the blinks.
AnimalPose PoseAt(Motion motion, float seconds, float life);

// Part of the way from one pose to the start of another motion.
AnimalPose BlendPoses(const AnimalPose& from, const AnimalPose& to, float share);

// Where the pose puts the whole figure, whose walk has that radius.
engine::Mat4 BodyPlace(const AnimalPose& pose, std::span<const engine::Joint> joints, float roam);

// `body`, then where the pose puts each joint's shapes.
std::vector<engine::Mat4> JointPlaces(const AnimalPose& pose, std::span<const engine::Joint> joints,
                                      const engine::Mat4& body);

} // namespace housing
