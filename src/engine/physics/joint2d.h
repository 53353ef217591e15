#pragma once

#include "engine/physics/body2d.h"

class b2Joint;

namespace engine {

// Ties the body on its object to another, while the joint and both bodies are live. It is made anew from where the
// bodies then are whenever one of them comes back, so a subclass only says how to make it.
class Joint2D : public Component {
public:
    Ref<Body2D> connectedBody; // With none, the body is tied to the world.

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual b2Joint* Create(b2World& simulation, b2Body& own, b2Body& other) = 0;
    // Before every step: hands changed settings on.
    virtual void Tune(b2Joint&) {}

private:
    friend class PhysicsWorld;

    void Push(b2Body& scenery);
    void DestroyJoint();

    Ref<PhysicsWorld> world;
    b2Joint* native = nullptr;
    const b2Body* pushedOther = nullptr;
};

// Pulls and pushes two points towards a distance.
class SpringJoint2D : public Joint2D {
public:
    float distance = 1;
    float frequency = 1;    // Swings a second; 0 makes it a rigid rod.
    float dampingRatio = 0; // 1 comes to rest without swinging.
    Vec2 anchor{};          // In world units from each body's origin, turning with the body.
    Vec2 connectedAnchor{}; // A world point when no body is connected.

protected:
    b2Joint* Create(b2World& simulation, b2Body& own, b2Body& other) override;
    void Tune(b2Joint& joint) override;
};

// A pin that the body turns about.
class HingeJoint2D : public Joint2D {
public:
    Vec2 anchor{}; // In the object's own units.

protected:
    b2Joint* Create(b2World& simulation, b2Body& own, b2Body& other) override;
};

} // namespace engine
