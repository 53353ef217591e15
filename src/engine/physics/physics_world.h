#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"

namespace engine {

class ContactTracker;

inline constexpr Vec2 earthGravity{0, -9.81f};

// A 2D simulation in the world's x and y. The components hold the truth, and Box2D is brought up to date with them
// before each step; a world without a live body costs nothing.
class PhysicsWorld : public Entity {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    Vec2 gravity = earthGravity;

    // Forgets all that Box2D remembers (contacts, sleep, the order of its lists) and all overlaps. What follows then
    // depends only on the components as they are at the next step, taken in tree order.
    void Restart();

    void Step(float seconds);

    // Queries see the objects where they are now, and leave the simulation alone. Triggers count.
    // Frontmost first: the smallest z, then the latest enabled.
    std::vector<Collider2D*> CollidersAt(Vec2 point) const;
    // Those that the straight line from one point to the other touches.
    std::vector<Collider2D*> CollidersAlong(Vec2 from, Vec2 to) const;

    // In the order they are simulated.
    std::vector<Body2D*> LiveBodies() const;

    // Box2D's world, up to date, for copying and drawing. It lasts until the next Restart.
    b2World& Native();

private:
    friend class Body2D;
    friend class Collider2D;
    friend class Joint2D;
    struct Simulation;

    void Add(Body2D& body);
    void Remove(Body2D& body);
    void Add(Collider2D& collider) { colliders.push_back(&collider); }
    void Remove(Collider2D& collider) { std::erase(colliders, &collider); }
    void Add(Joint2D& joint) { joints.push_back(&joint); }
    void Remove(Joint2D& joint) { std::erase(joints, &joint); }
    Body2D* BodyAbove(const Object& object) const;
    void Push();
    void Pull();

    std::vector<Body2D*> bodies; // The disabled ones too, since they still own their colliders.
    std::unordered_map<const Object*, Body2D*> bodyOn;
    std::vector<Collider2D*> colliders;
    std::vector<Joint2D*> joints;
    std::unique_ptr<Simulation> simulation; // Made when it is first needed after a restart.
};

// The world that steps with the game's physics clock.
PhysicsWorld& Physics();

// For the start of a level: restarts that world and the physics clock, so the level replays bit for bit.
void RestartPhysics(Vec2 gravity = earthGravity);

// Gives its object and the descendants a world of their own, which runs only when its Step is called.
class SeparatePhysics : public Component {
public:
    PhysicsWorld world;
};

// The world that a component on this object joins. It stays there wherever the object goes later.
PhysicsWorld& PhysicsOf(const Object& object);

} // namespace engine
