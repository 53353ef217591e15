/*
 * Runs a Box2D simulation as a copy of the enlisted components. Step pushes bodies, colliders and
 * joints into Box2D, advances it, pulls the results back into the bodies and then delivers the
 * contacts. The first Push builds the simulation and Restart throws it away, while the lists of
 * components outlive it. Queries by point or line read the components directly.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/statics.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/contact_tracker.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A key that sorts components in the order of a walk down the tree. The second component of the
// root's child 3 gets {3, -1, 1}; a component on that child's own child 0 starts with {3, 0}, so
// it comes later. The root adds no index.
std::vector<int> TreePath(const Component& component) {
    const auto& siblings = component.object->Components();
    std::vector<int> path{
        static_cast<int>(std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get) - siblings.begin()),
        -1}; // An object's own components come before its children.
    for (const Object* object = component.object; object->Parent(); object = object->Parent())
        path.push_back(object->SiblingIndex());
    std::ranges::reverse(path);
    return path;
}

template <typename T>
void SortInTreeOrder(std::vector<T*>& components) {
    std::vector<std::pair<std::vector<int>, T*>> keyed;
    for (T* component : components) keyed.emplace_back(TreePath(*component), component);
    // Within one tree no two paths are equal, so the address in the pair does not decide the
    // order.
    std::ranges::sort(keyed);
    std::ranges::transform(keyed, components.begin(), [](const auto& entry) { return entry.second; });
}

int Depth(const Body2D* body) {
    int depth = 0;
    for (const Object* object = body->object; object; object = object->Parent()) ++depth;
    return depth;
}

} // namespace

// Holds what Restart throws away. As the destruction listener it clears the components' pointers
// when Box2D takes fixtures and joints down with a body.
struct PhysicsWorld::Simulation : b2DestructionListener {
    Simulation() {
        world.SetContactListener(&contacts);
        world.SetDestructionListener(this);
        // The default body is static and stands at the origin, so local anchors on it are world
        // points.
        const b2BodyDef fixed;
        scenery = world.CreateBody(&fixed);
    }

    // Box2D destroys a body's fixtures and joints with it.
    void SayGoodbye(b2Fixture* fixture) override { ColliderOf(*fixture).fixture = nullptr; }
    void SayGoodbye(b2Joint* joint) override {
        reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)->native = nullptr;
    }

    ContactTracker contacts;
    b2World world{{0, 0}};
    b2Body* scenery; // Holds the colliders that have no body.
};

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

// The pointers go first, since what they point to belongs to the simulation. The next Push builds
// another.
void PhysicsWorld::Restart() {
    for (Body2D* body : bodies) {
        body->native = nullptr;
        body->path.clear();
    }
    for (Collider2D* collider : colliders) collider->fixture = nullptr;
    for (Joint2D* joint : joints) joint->native = nullptr;
    simulation.reset();
}

void PhysicsWorld::Step(float seconds) {
    if (std::ranges::none_of(bodies, &Body2D::IsLive)) return;
    Push();
    simulation->world.Step(seconds, velocityIterations, positionIterations);
    Pull();
    // Last, since a listener may restart this world.
    Deliver(simulation->contacts.EndStep(simulation->world, colliders));
}

std::vector<Collider2D*> PhysicsWorld::CollidersAt(Vec2 point) const {
    return CollidersAlong(point, point);
}

std::vector<Collider2D*> PhysicsWorld::CollidersAlong(Vec2 from, Vec2 to) const {
    const Shape2D start = Shape2D::Circle(0, from);
    std::vector<Collider2D*> found;
    // Walking backwards puts the latest in the list first, and the stable sort keeps that order
    // where z is equal: A at -1, then B and C at 0, come out as A, C, B.
    std::copy_if(colliders.rbegin(), colliders.rend(), std::back_inserter(found), [&](Collider2D* collider) {
        return collider->IsPresent() && TouchesAlong(start, to - from, collider->WorldShape());
    });
    std::ranges::stable_sort(found, {}, [](const Collider2D* collider) { return collider->object->WorldPosition().z; });
    return found;
}

std::vector<Body2D*> PhysicsWorld::LiveBodies() const {
    std::vector<Body2D*> live;
    std::ranges::copy_if(bodies, std::back_inserter(live), &Body2D::IsLive);
    return live;
}

b2World& PhysicsWorld::Native() {
    Push();
    return simulation->world;
}

void PhysicsWorld::Add(Body2D& body) {
    bodies.push_back(&body);
    bodyOn[body.object] = &body;
}

void PhysicsWorld::Remove(Body2D& body) {
    std::erase(bodies, &body);
    // Matched by body: where a second body on the same object has taken the entry, removing the
    // first leaves it alone.
    std::erase_if(bodyOn, [&](const auto& entry) { return entry.second == &body; });
}

Body2D* PhysicsWorld::BodyAbove(const Object& object) const {
    for (const Object* step = &object; step; step = step->Parent()) {
        const auto found = bodyOn.find(step);
        if (found != bodyOn.end() && !found->second->IsDestroyed()) return found->second;
    }
    return nullptr;
}

void PhysicsWorld::Push() {
    if (!simulation) {
        simulation = std::make_unique<Simulation>();
        // Only a new simulation is filled in tree order; what is enabled later goes to the end of
        // its list.
        SortInTreeOrder(bodies);
        SortInTreeOrder(colliders);
        SortInTreeOrder(joints);
    }
    simulation->world.SetGravity(ToBox2D(gravity));
    const std::vector<Body2D*> live = LiveBodies();
    for (Body2D* body : live) body->PushPlace(simulation->world);
    for (Collider2D* collider : colliders) collider->Push(*simulation->scenery);
    for (Body2D* body : live) body->PushMotion();
    // Joints read the native bodies, so they come after the bodies have been pushed.
    for (Joint2D* joint : joints) joint->Push(*simulation->scenery);
}

// Parents first, since moving one moves its children.
void PhysicsWorld::Pull() {
    std::vector<Body2D*> live = LiveBodies();
    std::ranges::sort(live, {}, Depth);
    for (Body2D* body : live) body->Pull();
}

PhysicsWorld& Physics() {
    static auto& main = Static<std::shared_ptr<PhysicsWorld>>();
    if (!main) {
        main = std::make_shared<PhysicsWorld>();
        // Connected only when the world is made, so that further calls do not add more steps.
        World::Current().physicsStep.Connect(*main, [] { main->Step(Time::physicsSeconds); });
    }
    return *main;
}

void RestartPhysics(Vec2 gravity) {
    // The gravity reaches Box2D at the next Push, which also builds the new simulation.
    Physics().gravity = gravity;
    Physics().Restart();
    Time::RestartPhysicsClock();
}

PhysicsWorld& PhysicsOf(const Object& object) {
    SeparatePhysics* separate = object.GetInParents<SeparatePhysics>();
    return separate ? separate->world : Physics();
}

} // namespace engine
