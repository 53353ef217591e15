#pragma once

#include <memory>
#include <optional>

#include "engine/ui/text.h"
#include "games/ballshot/variants/physics_world_component.h"

namespace Game {

// Copies a body into another world, without its joints.
b2Body* DeepCloneToWorld(const b2Body& body, b2World& target);

// Finds places for stars by playing one random shot in a private copy of the published world.
class PhysicsSimulator {
public:
    PhysicsSimulator();

    // Up to `points` places that a ball passed at `minimumSpeed` or more, leaving out each ball's first
    // `frameThreshold` + 1 such steps. Nothing when no body is tagged "ShootingBall".
    std::optional<std::vector<engine::Vec2>> generateLeveledQuiz(const PhysicsWorldComponent& settings,
                                                                 float shootingPower, float duration, int points,
                                                                 int frameThreshold, float minimumSpeed);

    void setDebugCam(engine::Object& camera) const;

private:
    // Answers the copy of the shooting ball.
    b2Body* CopyWorld();

    engine::Ref<engine::PhysicsWorld> _targetWorld;
    std::shared_ptr<b2World> _simulatorWorld;
};

// On a camera's object: draws a Box2D world over the board, with its counts above it.
class PhysicsDebugCam : public engine::Drawable {
public:
    void setWorldToDebug(std::weak_ptr<b2World> world);

    void Update() override;
    void Draw(engine::Painter& painter) override;

private:
    std::weak_ptr<b2World> shown;
    engine::Ref<engine::Text> panel;
};

} // namespace Game
