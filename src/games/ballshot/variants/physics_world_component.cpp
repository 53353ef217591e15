/*
 * Steps a separate physics world, on the physics clock or with the frames, and slows its dynamic
 * bodies after each step.
 */
#include "games/ballshot/variants/physics_world_component.h"

#include "engine/scene/time.h"
#include "games/ballshot/board_physics.h"

using namespace engine;

ballshot::Resistance PhysicsWorldComponent::GetResistance() const {
    return {LinearResistance, FixedLinearResistance, AngularResistance, FixedAngularResistance};
}

void PhysicsWorldComponent::Awake() {
    instance = this;
    world.gravity = Gravity;
}

void PhysicsWorldComponent::FixedUpdate() {
    if (useFixedUpdate) Advance(Time::physicsSeconds);
}

void PhysicsWorldComponent::Update() {
    if (!useFixedUpdate) Advance(Time::Delta());
}

void PhysicsWorldComponent::Advance(float seconds) {
    // Counts calls, not seconds: with pwait at 2 the first two calls return here and the third one
    // steps.
    if (pwait > 0) {
        --pwait;
        return;
    }
    world.Step(seconds);
    ballshot::ApplyResistance(ballshot::DynamicBodies(world), GetResistance());
}
