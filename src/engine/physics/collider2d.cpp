/*
 * Turns a collider's settings and its object's transform into a Box2D fixture, and rebuilds that
 * only when something that matters to it has changed. WorldShape caches the outline in world space
 * and raises `movedSincePush`; Push lowers it and compares holder, settings and matrix with those
 * last pushed. A body that holds the collider must have its Box2D body before Push.
 */
#include "engine/physics/collider2d.h"

#include <glm/ext/matrix_relational.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"
#include "engine/render/view.h"

namespace engine {
namespace {

// Going through world space and back leaves rounding errors, which are no reason to rebuild a fixture.
constexpr float roundingNoise = 2e-4f;

Mat4 WorldToBody(const b2Body& body) {
    // The translation applies first, then the turn. For a body at (5, 0) turned by 90 degrees, the
    // world point (5, 2) becomes (0, 2) and then (2, 0).
    const Mat4 turnedBack = glm::rotate(Mat4(1), -body.GetAngle(), {0, 0, 1});
    return glm::translate(turnedBack, Vec3(-FromBox2D(body.GetPosition()), 0));
}

// Box2D lets a sleeper sleep on when scenery appears inside it.
void WakeBodiesAround(b2Fixture& fixture) {
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* found) override {
            found->GetBody()->SetAwake(true);
            // True lets the query go on to the next fixture.
            return true;
        }
    } waker;
    fixture.GetBody()->GetWorld()->QueryAABB(&waker, fixture.GetAABB(0));
}

} // namespace

Body2D* Collider2D::Body() const {
    return world ? world->BodyAbove(*object) : object->GetInParents<Body2D>();
}

bool Collider2D::IsPresent() {
    if (!IsLive()) return false;
    // Called to bring `sound` up to date before it is read below.
    WorldShape();
    const Body2D* body = Body();
    return sound && (!body || body->IsLive());
}

const Shape2D& Collider2D::WorldShape() {
    if (!watch.Changed(*object) && watchedShape == shape) return worldShape;
    watch.Remember(*object);
    watchedShape = shape;
    worldMatrix = object->WorldMatrix();
    worldShape = shape.Transformed(worldMatrix);
    sound = worldShape.IsSound();
    // An unsound shape keeps its old bounds, so read them only after IsPresent has returned true.
    if (sound) worldBounds = worldShape.Bounds();
    movedSincePush = true;
    return worldShape;
}

void Collider2D::OnEnable() {
    if (!world) world = PhysicsOf(*object);
    if (!shape.IsSound())
        LogError("The collider of {} is too small, not convex or has too many corners.", object->name);
    world->Add(*this);
}

void Collider2D::OnDisable() {
    if (!world) return;
    DestroyFixture();
    world->Remove(*this);
}

void Collider2D::Push(b2Body& scenery) {
    // Triggers have no fixture: Box2D's sensors miss whatever crosses them between two steps.
    if (isTrigger || !IsPresent()) return DestroyFixture();
    Body2D* body = Body();
    b2Body& holder = body ? *body->native : scenery;
    const bool asBuilt = fixture && fixture->GetBody() == &holder && pushed == *this;
    // The flag is cleared even when the fixture has to be rebuilt for another reason.
    if (!std::exchange(movedSincePush, false) && asBuilt) return;
    const Mat4 matrix = body ? WorldToBody(holder) * worldMatrix : worldMatrix;
    // A collider carried by its body moves in the world but not relative to the body. As
    // `pushedMatrix` stays as built, small differences cannot add up unnoticed.
    if (asBuilt && glm::all(glm::equal(matrix, pushedMatrix, roundingNoise))) return;

    // Must come before `pushedBody` changes, since it marks the mass of the old body as out of
    // date.
    DestroyFixture();
    pushed = *this;
    pushedBody = body;
    pushedMatrix = matrix;
    CreateFixture(holder);
}

void Collider2D::CreateFixture(b2Body& holder) {
    const Shape2D placed = shape.Transformed(pushedMatrix);
    // `fixture` stays null here, so the next Push tries again.
    if (!placed.IsSound()) return;
    const auto outline = ToBox2D(placed);
    b2FixtureDef def;
    def.shape = outline.get();
    // Any even density will do, as PushMass scales the total to the body's setting.
    def.density = 1;
    def.friction = friction;
    def.restitution = bounciness;
    def.restitutionThreshold = bounceThreshold;
    def.filter.categoryBits = layers;
    def.filter.maskBits = meets;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixture = holder.CreateFixture(&def);
    if (pushedBody) pushedBody->pushedMass = 0;
    WakeBodiesAround(*fixture);
}

void Collider2D::DestroyFixture() {
    if (!fixture) return;
    fixture->GetBody()->DestroyFixture(std::exchange(fixture, nullptr));
    if (pushedBody) pushedBody->pushedMass = 0;
}

void PressNotices::OnEnable() {
    GetInput().touchStart.Connect(*this, [this](const Finger& finger) {
        const Camera* camera = object->Get<Camera>();
        for (Collider2D* collider : PhysicsOf(*object).CollidersAt(camera->ToWorld(finger.position)))
            if (collider->object->GetInParents<Camera>() == camera) return collider->pressed.Emit();
    });
}

void PressNotices::OnDisable() {
    GetInput().DisconnectGestures(*this);
}

} // namespace engine
