#pragma once

#include <box2d/box2d.h>

#include <memory>

#include "engine/physics/shape2d.h"

// For the few files that talk to Box2D themselves.
namespace engine {

class Body2D;

// The solver's rounds in each step.
inline constexpr int velocityIterations = 8;
inline constexpr int positionIterations = 3;

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

// The shape must be sound.
std::unique_ptr<b2Shape> ToBox2D(const Shape2D& shape);

// The component that a body of a PhysicsWorld, or a copy of one, was made for; null for the scenery.
Body2D* ComponentOf(b2Body& body);

// Adds to `target` a body with the source's pose, motion, flags, mass and fixtures. Joints are not copied.
b2Body* CopyBody(const b2Body& source, b2World& target);

// The world's bodies from the oldest to the newest, which is the reverse of Box2D's own list.
std::vector<b2Body*> BodiesOf(b2World& world);

} // namespace engine
