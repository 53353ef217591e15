#pragma once

#include "engine/core/statics.h"
#include "engine/physics/physics_world.h"
#include "games/ballshot/shot_rules.h"

// A physics world for the board below it alone, which it steps and slows by itself.
class PhysicsWorldComponent : public engine::SeparatePhysics {
public:
    // Cleared, every such world steps with the frames instead of the physics clock.
    static inline bool& useFixedUpdate = engine::Static(true);

    // That of the component that woke last.
    static engine::PhysicsWorld& PhysicsWorld() { return instance->world; }

    engine::Vec2 Gravity{0, -9.8f};
    float LinearResistance = 0, FixedLinearResistance = 0.05f;
    float AngularResistance = 0, FixedAngularResistance = 0.05f;
    int pwait = 2; // Steps still to sit out.

    ballshot::Resistance GetResistance() const;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    static inline engine::Ref<PhysicsWorldComponent> instance;

    void Advance(float seconds);
};
