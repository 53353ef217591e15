#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "engine/physics/body2d.h"
#include "engine/physics/shape2d.h"

class b2Fixture;

namespace engine {

// Any of these may be changed at any time; the next physics step takes them up.
struct ColliderSettings {
    Shape2D shape;             // In the object's own units.
    bool isTrigger = false;    // Notices what overlaps it, and stops nothing.
    float friction = 0.4f;     // Of two colliders, the geometric mean counts.
    float bounciness = 0;      // Of two colliders, the larger counts.
    float bounceThreshold = 1; // Slower than this, in units a second, nothing bounces. The smaller counts.
    // Two colliders meet when each has a layer that the other meets.
    std::uint16_t layers = 1;
    std::uint16_t meets = 0xFFFF;

    bool operator==(const ColliderSettings&) const = default;
};

// An outline for the 2D physics. It is part of the nearest body on or above its object; with none it is fixed
// scenery. It follows its object's place and scale, and scaled to nothing it touches nothing.
//     wall.Add<Collider2D>(ColliderSettings{.shape = Shape2D::Box({4, 1}), .friction = 0});
class Collider2D : public Component, public ColliderSettings {
public:
    explicit Collider2D(const ColliderSettings& settings) : ColliderSettings(settings) {}
    explicit Collider2D(const Shape2D& shape) : ColliderSettings{.shape = shape} {}

    // A finger came down on it. Needs PressNotices on the camera.
    Signal<> pressed;

    Body2D* Body() const;
    // Live, as is its body if it has one, and not scaled to nothing.
    bool IsPresent();
    const Shape2D& WorldShape();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ContactTracker;
    friend class PhysicsWorld;

    void Push(b2Body& scenery);
    void CreateFixture(b2Body& holder);
    void DestroyFixture();

    Ref<PhysicsWorld> world;

    TransformWatch watch;
    Shape2D watchedShape;
    Mat4 worldMatrix{1};
    Shape2D worldShape;
    Rect worldBounds;
    bool sound = false;
    bool movedSincePush = true;

    b2Fixture* fixture = nullptr;
    Ref<Body2D> pushedBody;
    ColliderSettings pushed;
    Mat4 pushedMatrix{1}; // From the object to the body.
};

struct Collision2D {
    Collider2D& own;
    Collider2D& other;
    Vec2 point;
    Vec2 normal; // From the other collider towards the own.
    float speed; // How fast they were closing.
};

// For components: `class Spikes : public Component, public ContactListener`. A live one hears about the colliders
// on its object and, beside a body, about all of that body's. Notices come after the step, so a listener may move,
// hide or destroy anything. Triggers need a body that is not static on one side; both sides are told.
class ContactListener {
public:
    virtual void OnCollisionEnter(const Collision2D&) {}
    // Also when a fast body passed right through within one step.
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    // In every step of the overlap, the first included.
    virtual void OnTriggerStay(Collider2D& /*other*/) {}
    // Also when the other was hidden, but not when it was destroyed.
    virtual void OnTriggerExit(Collider2D& /*other*/) {}

protected:
    ~ContactListener() = default;
};

// Beside a Camera: a finger that comes down emits `pressed` on the frontmost collider under it.
class PressNotices : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
