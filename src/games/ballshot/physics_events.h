/*
 * Turns the physics engine's contact callbacks into signals, so that other code can react to a
 * piece without being a component on it.
 */
#pragma once

#include "engine/physics/collider2d.h"

namespace Game {

// Declared early because the signal types below name it. Each signal carries the object and this
// component, so one receiver can serve many pieces and tell them apart.
class PhysicsEvents;
using PhysicsCollision2DEvent = engine::Signal<engine::Object&, PhysicsEvents&, const engine::Collision2D&>;
using PhysicsCollider2DEvent = engine::Signal<engine::Object&, PhysicsEvents&, engine::Collider2D&>;

// Passes its object's contacts on to receivers elsewhere.
class PhysicsEvents : public engine::Component, public engine::ContactListener {
public:
    PhysicsCollision2DEvent onCollision2DStart;
    PhysicsCollider2DEvent onTrigger2DStart;
    PhysicsCollider2DEvent onTrigger2DSustain;

    void OnCollisionEnter(const engine::Collision2D& collision) override {
        onCollision2DStart.Emit(*object, *this, collision);
    }
    void OnTriggerEnter(engine::Collider2D& other) override { onTrigger2DStart.Emit(*object, *this, other); }
    void OnTriggerStay(engine::Collider2D& other) override { onTrigger2DSustain.Emit(*object, *this, other); }
};

} // namespace Game
