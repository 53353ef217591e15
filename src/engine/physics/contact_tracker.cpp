/*
 * Finds out which colliders met in a physics step and tells their listeners afterwards. During the
 * step, PreSolve gathers touches and the bends in each body's path; EndStep then compares touches
 * and trigger overlaps with those of the step before and returns the changes as notices. Deliver
 * passes these on to both sides, and allows for listeners that hide or destroy things on the way.
 * A notice's normal points from its first collider to its second.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/physics/box2d_bridge.h"

namespace engine {
namespace {

using Kind = ContactNotice::Kind;

bool Lists(const std::vector<ContactNotice>& list, const ContactNotice& pair) {
    return std::ranges::any_of(list, [&](const ContactNotice& listed) { return listed.SamePair(pair); });
}

bool Moves(const Body2D* body) {
    return body && body->type != BodyType::Static;
}

void Tell(ContactListener& listener, const ContactNotice& notice) {
    Collider2D& other = *notice.second;
    switch (notice.kind) {
        case Kind::CollisionEnter:
            // Negated because listeners expect the normal to point from the other collider towards
            // their own. For a floor first and a ball above it, the notice holds (0, 1) and the
            // floor hears (0, -1).
            return listener.OnCollisionEnter({*notice.first, other, notice.point, -notice.normal, notice.speed});
        case Kind::TriggerEnter: return listener.OnTriggerEnter(other);
        case Kind::TriggerStay: return listener.OnTriggerStay(other);
        case Kind::TriggerExit: return listener.OnTriggerExit(other);
    }
}

void TellListenersOn(const Object& object, const ContactNotice& notice) {
    // By index, since a listener may add components.
    for (std::size_t index = 0; index < object.Components().size(); ++index) {
        Component& component = *object.Components()[index];
        auto* listener = dynamic_cast<ContactListener*>(&component);
        // Asked just before each call, since an earlier listener may have disabled this one.
        if (listener && component.IsLive()) Tell(*listener, notice);
    }
}

void TellFirstSide(const ContactNotice& notice) {
    const Body2D* body = notice.first->Body();
    TellListenersOn(*notice.first->object, notice);
    // A collider on the body's own object has had its listeners told already.
    if (body && body->object != notice.first->object) TellListenersOn(*body->object, notice);
}

} // namespace

void Deliver(const std::vector<ContactNotice>& notices) {
    for (const ContactNotice& notice : notices) {
        // Earlier notices in the list may have led to either collider being destroyed.
        if (!notice.first.Alive() || !notice.second.Alive()) continue;
        // An exit is still told when a collider was hidden, since hiding may be what ended the
        // overlap.
        if (notice.kind != Kind::TriggerExit && !(notice.first->IsLive() && notice.second->IsLive())) continue;
        TellFirstSide(notice);
        // The sides swap, so the normal turns round as well.
        TellFirstSide({notice.kind, notice.second, notice.first, notice.point, -notice.normal, notice.speed});
    }
}

Collider2D& ColliderOf(b2Fixture& fixture) {
    // Holds only for fixtures made by Collider2D::CreateFixture, which stores the pointer.
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

// Box2D calls this with the bodies at the moment of impact, which is where a fast one's path bends.
void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
    for (b2Body* native : {contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody()}) {
        Body2D* body = ComponentOf(*native);
        const Vec2 position = FromBox2D(native->GetPosition());
        // PushMotion has put the first place in the path. Contacts examined before the body moves
        // find it still there and add nothing.
        if (body && body->path.back() != position) body->path.push_back(position);
    }
    NoteTouch(*contact);
}

void ContactTracker::NoteTouch(b2Contact& contact) {
    ContactNotice touch{Kind::CollisionEnter, ColliderOf(*contact.GetFixtureA()), ColliderOf(*contact.GetFixtureB())};
    // The first touch of a pair in a step wins, as later calls may see velocities that the impact
    // has already changed.
    if (Lists(touching, touch)) return;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const b2Vec2 closing = contact.GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]) -
                           contact.GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]);
    touch.point = FromBox2D(manifold.points[0]);
    touch.normal = FromBox2D(manifold.normal);
    // The normal points from A to B, so closing in is positive: with normal (1, 0), A at 3 and B
    // at -1 along x give 4. Bodies moving apart count as 0.
    touch.speed = std::max(0.f, b2Dot(closing, manifold.normal));
    touching.push_back(touch);
}

std::vector<ContactNotice> ContactTracker::EndStep(b2World& world, const std::vector<Collider2D*>& colliders) {
    // Sleepers still touch, though Box2D no longer solves their contacts.
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        const bool asleep =
            !contact->GetFixtureA()->GetBody()->IsAwake() && !contact->GetFixtureB()->GetBody()->IsAwake();
        // Left out, a resting pair would be missing from `touchedBefore` and announced as a new
        // collision on waking.
        if (asleep && contact->IsTouching()) NoteTouch(*contact);
    }

    std::vector<ContactNotice> notices;
    for (const ContactNotice& touch : touching)
        if (!Lists(touchedBefore, touch)) notices.push_back(touch);
    // This also empties `touching` for the next step.
    touchedBefore = std::exchange(touching, {});

    std::vector<ContactNotice> overlaps = FindOverlaps(colliders);
    for (const ContactNotice& old : overlapping)
        if (!Lists(overlaps, old)) notices.push_back({Kind::TriggerExit, old.first, old.second});
    for (const ContactNotice& overlap : overlaps) {
        // Enter goes into the list before the stay of the same step.
        if (!Lists(overlapping, overlap)) notices.push_back({Kind::TriggerEnter, overlap.first, overlap.second});
        notices.push_back(overlap);
    }
    // Only now, because FindOverlaps and the comparisons above need the overlaps of the step
    // before.
    overlapping = std::move(overlaps);
    return notices;
}

std::vector<ContactNotice> ContactTracker::FindOverlaps(const std::vector<Collider2D*>& colliders) const {
    std::vector<Placed> placed;
    placed.reserve(colliders.size());
    for (Collider2D* collider : colliders) {
        if (!collider->IsPresent()) continue;
        const Rect bounds = collider->worldBounds;
        Placed& entry = placed.emplace_back(Placed{collider, collider->Body(), bounds});
        if (!entry.body) continue;
        // The bounds are those at the end of the path, so each earlier point shifts them back. A
        // box from 9 to 11 that travelled 10 to the right also covers -1 to 1, and its reach is -1
        // to 11.
        for (const Vec2 point : entry.body->path) {
            const Vec2 back = point - entry.body->path.back();
            entry.reach = entry.reach.Union({bounds.min + back, bounds.max + back});
        }
    }
    std::vector<ContactNotice> overlaps;
    for (const Placed& trigger : placed) {
        if (!trigger.collider->isTrigger) continue;
        for (const Placed& other : placed) {
            // Of two triggers, only the earlier in the list reports the pair. The equality also
            // keeps a trigger from meeting itself.
            const bool seenFromTheOtherSide = other.collider->isTrigger && &other <= &trigger;
            if (!seenFromTheOtherSide && Overlap(trigger, other))
                overlaps.push_back({Kind::TriggerStay, trigger.collider, other.collider});
        }
    }
    return overlaps;
}

bool ContactTracker::Overlap(const Placed& trigger, const Placed& other) const {
    const Collider2D& one = *trigger.collider;
    const Collider2D& two = *other.collider;
    // Two pieces of scenery both have a null body and so count as the same one.
    if (trigger.body == other.body || !(Moves(trigger.body) || Moves(other.body))) return false;
    if (!(one.layers & two.meets) || !(two.layers & one.meets)) return false;
    // A cheap test on boxes that cover the whole step, before the exact ones.
    if (trigger.reach.Intersection(other.reach).Empty()) return false;
    if (Gap(one.worldShape, two.worldShape) == 0) return true;
    // A path that leaves an overlap starts inside it, which is no new visit.
    if (Lists(overlapping, {Kind::TriggerStay, trigger.collider, other.collider})) return false;
    // Either side may be the fast one.
    return PassedThrough(other, trigger) || PassedThrough(trigger, other);
}

bool ContactTracker::PassedThrough(const Placed& mover, const Placed& obstacle) {
    if (!Moves(mover.body)) return false;
    const std::vector<Vec2>& path = mover.body->path;
    const Vec2 drift = obstacle.body ? obstacle.body->LastTravel() : Vec2{};
    // Adding to `leg` rather than subtracting from the size keeps an empty path from wrapping
    // round.
    for (std::size_t leg = 0; leg + 1 < path.size(); ++leg) {
        // Seen from the obstacle, whose own travel counts against the first leg.
        const Vec2 start = path[leg] + (leg == 0 ? drift : Vec2{});
        Shape2D atStart = mover.collider->worldShape;
        // `worldShape` lies at the end of the path and is moved back to the start of this leg; it
        // keeps its final angle.
        for (Vec2& point : atStart.points) point += start - path.back();
        if (TouchesAlong(atStart, path[leg + 1] - start, obstacle.collider->worldShape)) return true;
    }
    return false;
}

} // namespace engine
