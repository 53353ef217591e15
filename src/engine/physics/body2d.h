#pragma once

#include <vector>

#include "engine/physics/transform_watch.h"

class b2Body;
class b2World;

namespace engine {

class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };

// Any of these may be changed at any time; the next physics step takes them up.
struct BodySettings {
    BodyType type = BodyType::Dynamic;
    float mass = 1; // Whatever the size of its colliders.
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0;
    bool fixedRotation = false;
    bool bullet = false; // Never tunnels through other dynamic bodies; no body tunnels through the rest.
    bool canSleep = true;
};

// Lets the 2D physics move its object, with the colliders on it and below it. Its place is the object's own: move,
// turn, tween or re-parent the object, and the body is put there. Disabled, it leaves the physics with its colliders.
class Body2D : public Component, public BodySettings {
public:
    explicit Body2D(const BodySettings& settings = {}) : BodySettings(settings) {}

    Vec2 velocity{};
    float angularVelocity = 0; // Degrees a second, anticlockwise.

    // Acts throughout the next step.
    void AddForce(Vec2 newtons) { force += newtons; }
    void AddImpulse(Vec2 impulse);
    // Ends all motion, and drops the forces that have yet to act.
    void Stop();

    // A body falls asleep after half a second at rest, and wakes when it is moved, pushed or hit.
    bool IsAwake() const;
    void Wake();

    // The way it went in the last step; zero once its object has been moved by anything else.
    Vec2 LastTravel() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class ContactTracker;
    friend class Joint2D;
    friend class PhysicsWorld;

    void PushPlace(b2World& simulation);
    void PushMotion();
    void PushMass();
    void Pull();

    Ref<PhysicsWorld> world;
    b2Body* native = nullptr;
    TransformWatch watch;
    Vec2 force{};
    float pushedMass = 0;   // Zero while Box2D's mass is out of date.
    std::vector<Vec2> path; // Where it began the last step, bounced in it and ended it.
};

// On a child that holds a body's picture. Physics steps are rarer than frames, so this draws the body between its
// last two places.
class SmoothMotion : public Component {
public:
    explicit SmoothMotion(Body2D& body) : body(body) {}
    void LateUpdate() override;

private:
    Ref<Body2D> body;
};

} // namespace engine
