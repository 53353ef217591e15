/*
 * Keeps a component and its Box2D body in step. Before a step, PushPlace makes or moves the body,
 * and PushMotion, which needs that body, hands over settings, velocity and force; afterwards Pull
 * brings the result back to the object. `watch` tells the body's own moves from those made by
 * others, and `path` runs from PushMotion's first entry to Pull's last.
 */
#include "engine/physics/body2d.h"

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

b2BodyType ToBox2D(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

} // namespace

void Body2D::AddImpulse(Vec2 impulse) {
    if (type == BodyType::Dynamic) velocity += impulse / mass;
}

void Body2D::Stop() {
    velocity = force = {};
    angularVelocity = 0;
}

bool Body2D::IsAwake() const {
    if (!IsLive() || type == BodyType::Static) return false;
    // Without a Box2D body yet, it counts as awake, as does a velocity that was set but not yet
    // pushed.
    return !native || native->IsAwake() || velocity != Vec2{} || angularVelocity != 0;
}

void Body2D::Wake() {
    if (native) native->SetAwake(true);
}

Vec2 Body2D::LastTravel() const {
    return path.empty() || watch.Changed(*object) ? Vec2{} : path.back() - path.front();
}

void Body2D::Awake() {
    world = PhysicsOf(*object);
    world->Add(*this);
}

void Body2D::OnDisable() {
    // Box2D destroys the fixtures along with the body. With `native` null, the next PushPlace
    // builds a new one.
    if (native && world) native->GetWorld()->DestroyBody(native);
    native = nullptr;
    path.clear();
}

void Body2D::OnDestroy() {
    if (world) world->Remove(*this);
}

void Body2D::PushPlace(b2World& simulation) {
    if (native && !watch.Changed(*object)) return;
    const b2Vec2 position = ToBox2D(Vec2(object->WorldPosition()));
    const float angle = glm::radians(object->WorldAngle());
    if (native) {
        native->SetTransform(position, angle);
        native->SetAwake(true);
        // Whatever touched it at the old place must wake, or a sleeper that rested on it would
        // hang in the air.
        for (b2ContactEdge* edge = native->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    } else {
        b2BodyDef def;
        def.type = ToBox2D(type);
        def.position = position;
        def.angle = angle;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        native = simulation.CreateBody(&def);
        pushedMass = 0;
    }
    watch.Remember(*object);
}

void Body2D::PushMotion() {
    if (native->GetType() != ToBox2D(type) || native->IsFixedRotation() != fixedRotation || pushedMass != mass)
        PushMass();
    // Box2D does not wake a body when its gravity changes.
    if (native->GetGravityScale() != gravityScale) native->SetAwake(true);
    native->SetGravityScale(gravityScale);
    native->SetLinearDamping(linearDamping);
    native->SetAngularDamping(angularDamping);
    native->SetBullet(bullet);
    native->SetSleepingAllowed(canSleep);
    if (type == BodyType::Static) Stop();
    native->SetLinearVelocity(ToBox2D(velocity));
    // Compared in degrees with what Pull stored, so that an untouched value is not rounded again
    // in every step.
    if (angularVelocity != glm::degrees(native->GetAngularVelocity()))
        native->SetAngularVelocity(glm::radians(angularVelocity));
    if (force != Vec2{}) native->ApplyForceToCenter(ToBox2D(std::exchange(force, {})), true);
    path.assign(1, FromBox2D(native->GetPosition()));
}

// The colliders decide where the mass sits; the setting decides how much there is.
void Body2D::PushMass() {
    native->SetType(ToBox2D(type));
    native->SetFixedRotation(fixedRotation);
    // Goes back to the mass and inertia of the fixtures; otherwise the scaling below would start
    // from the last mass set.
    native->ResetMassData();
    b2MassData data;
    native->GetMassData(&data);
    // Inertia grows with mass: fixtures of mass 4 and inertia 10 with a setting of 2 give 5.
    // Without fixtures the mass is 0, and the test avoids dividing by it.
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    native->SetMassData(&data);
    pushedMass = mass;
}

void Body2D::Pull() {
    velocity = FromBox2D(native->GetLinearVelocity());
    angularVelocity = glm::degrees(native->GetAngularVelocity());
    path.push_back(FromBox2D(native->GetPosition()));
    // What stands still is left to go with its parent; a dynamic body is held against a parent that has just moved.
    const bool moved = path.back() != path.front() || angularVelocity != 0;
    if (!moved && !(type == BodyType::Dynamic && watch.Changed(*object))) return;
    object->SetWorldPosition({path.back(), object->WorldPosition().z});
    if (!fixedRotation) object->SetWorldAngle(glm::degrees(native->GetAngle()));
    // Without this, the next PushPlace would take the move just made for someone else's and set
    // the body's place again.
    watch.Remember(*object);
}

void SmoothMotion::LateUpdate() {
    // With a travel of 4 and a blend of 0.25, the picture is drawn 3 behind the body.
    const Vec2 lag = body->LastTravel() * (1 - Time::PhysicsBlend());
    object->MoveTo(lag == Vec2{} ? Vec3{} : body->object->ToLocal(body->object->WorldPosition() - Vec3(lag, 0)));
}

} // namespace engine
