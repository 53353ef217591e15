#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/collider2d.h"

namespace engine {

// Something that happened between two colliders in a step.
struct ContactNotice {
    enum class Kind { CollisionEnter, TriggerEnter, TriggerStay, TriggerExit };

    Kind kind;
    Ref<Collider2D> first, second;
    Vec2 point{};
    Vec2 normal{}; // From the first to the second.
    float speed = 0;

    bool SamePair(const ContactNotice& other) const {
        return (first == other.first && second == other.second) || (first == other.second && second == other.first);
    }
};

// Tells the listeners on both sides, passing over whatever an earlier notice hid or destroyed.
void Deliver(const std::vector<ContactNotice>& notices);

Collider2D& ColliderOf(b2Fixture& fixture);

// Works out what began and ended in a step by comparing it with the step before. Going by colliders rather than
// Box2D's contacts keeps a fixture that was rebuilt from colliding all over again.
class ContactTracker : public b2ContactListener {
public:
    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    std::vector<ContactNotice> EndStep(b2World& world, const std::vector<Collider2D*>& colliders);

private:
    struct Placed {
        Collider2D* collider;
        const Body2D* body; // Null for scenery.
        Rect reach;         // All that it covered during the step.
    };

    void NoteTouch(b2Contact& contact);
    std::vector<ContactNotice> FindOverlaps(const std::vector<Collider2D*>& colliders) const;
    bool Overlap(const Placed& trigger, const Placed& other) const;
    static bool PassedThrough(const Placed& mover, const Placed& obstacle);

    std::vector<ContactNotice> touching, touchedBefore, overlapping;
};

} // namespace engine
