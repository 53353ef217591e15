#pragma once

#include "engine/physics/physics_world.h"
#include "games/pillar/field_rules.h"

// What the things on the field know each other by.
namespace pillar {

namespace layer {
inline constexpr std::uint16_t scenery = 1, ball = 2, plank = 4, cargo = 8;
}

namespace tag {
inline constexpr const char* player = "Player";
inline constexpr const char* paddleBar = "PaddleBar";
inline constexpr const char* package = "Package";
inline constexpr const char* packageDestination = "PackageDestination";
} // namespace tag

inline constexpr const char* ballName = "PlayerBall";

// An area that notices the ball.
inline engine::ColliderSettings Sensor(const engine::Shape2D& shape, std::uint16_t meets = layer::ball) {
    return {.shape = shape, .isTrigger = true, .layers = layer::scenery, .meets = meets};
}

// Something that the ball and the cargo bump into, and the plank passes.
inline engine::ColliderSettings Solid(const engine::Shape2D& shape) {
    return {.shape = shape, .friction = 0.1f, .layers = layer::scenery, .meets = layer::ball | layer::cargo};
}

inline bool HasLeftField(const engine::Object& thing, const engine::Object& levelCentre) {
    return IsOutOfBounds(Vec2(thing.WorldPosition()) - Vec2(levelCentre.WorldPosition().x, 0));
}

inline engine::BodySettings RollingBody(float mass, float drag) {
    return {.mass = mass, .angularDamping = drag, .bullet = true, .canSleep = false};
}

} // namespace pillar
