/*
 * Keeps a Box2D joint in step with a joint component. Enabling enlists the component in a physics
 * world, whose Push calls Joint2D::Push; that makes the native joint through the subclass's Create
 * when there is none, and passes settings on through Tune. The native pointer is null whenever no
 * Box2D joint exists.
 */
#include "engine/physics/joint2d.h"

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Joint2D::OnEnable() {
    if (!world) world = PhysicsOf(*object);
    world->Add(*this);
}

void Joint2D::OnDisable() {
    if (!world) return;
    DestroyJoint();
    world->Remove(*this);
}

void Joint2D::Push(b2Body& scenery) {
    const Body2D* body = world->BodyAbove(*object);
    b2Body* own = body ? body->native : nullptr;
    b2Body* other = connectedBody ? connectedBody->native : &scenery;
    // A Box2D joint cannot change its bodies, so another partner means a new joint.
    if (other != pushedOther) DestroyJoint();
    if (!own || !other || own == other) return;
    if (!native) {
        native = Create(*scenery.GetWorld(), *own, *other);
        native->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
        pushedOther = other;
        own->SetAwake(true);
        other->SetAwake(true);
    }
    Tune(*native);
}

void Joint2D::DestroyJoint() {
    if (!native) return;
    b2World* simulation = native->GetBodyA()->GetWorld();
    // Box2D gives no goodbye for a joint destroyed directly, so the pointer is cleared here.
    simulation->DestroyJoint(std::exchange(native, nullptr));
}

b2Joint* SpringJoint2D::Create(b2World& simulation, b2Body& own, b2Body& other) {
    b2DistanceJointDef def;
    def.bodyA = &own;
    def.bodyB = &other;
    def.localAnchorA = ToBox2D(anchor);
    def.localAnchorB = ToBox2D(connectedAnchor);
    return simulation.CreateJoint(&def);
}

void SpringJoint2D::Tune(b2Joint& joint) {
    auto& spring = static_cast<b2DistanceJoint&>(joint);
    // SetLength applies the same floor. Without it here, a distance of 0 would look changed at
    // every step and keep both bodies awake.
    const float length = std::max(distance, b2_linearSlop);
    const bool rigid = frequency <= 0;
    // Equal limits mark a rod, so this also notices a switch between rod and spring.
    if (spring.GetLength() != length || rigid != (spring.GetMinLength() == spring.GetMaxLength())) {
        spring.SetLength(length);
        // Each limit is clamped by the other, so the upper one makes room first.
        spring.SetMaxLength(b2_maxFloat);
        spring.SetMinLength(rigid ? length : 0);
        if (rigid) spring.SetMaxLength(length);
        joint.GetBodyA()->SetAwake(true);
        joint.GetBodyB()->SetAwake(true);
    }
    float stiffness = 0;
    float damping = 0;
    b2LinearStiffness(stiffness, damping, frequency, dampingRatio, joint.GetBodyA(), joint.GetBodyB());
    spring.SetStiffness(stiffness);
    spring.SetDamping(damping);
}

b2Joint* HingeJoint2D::Create(b2World& simulation, b2Body& own, b2Body& other) {
    b2RevoluteJointDef def;
    // The pin is given in world units, and Initialize works out both local anchors from where the
    // bodies are now.
    def.Initialize(&other, &own, ToBox2D(Vec2(object->ToWorld({anchor, 0}))));
    return simulation.CreateJoint(&def);
}

} // namespace engine
