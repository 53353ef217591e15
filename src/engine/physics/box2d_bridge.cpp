/*
 * Translates shapes into Box2D's own and copies bodies from one Box2D world to another. CopyBody
 * and BodiesOf both undo the newest-first order of Box2D's lists, so bodies and fixtures can be
 * added again in the order in which they were first made.
 */
#include "engine/physics/box2d_bridge.h"

#include <algorithm>
#include <cassert>

namespace engine {

std::unique_ptr<b2Shape> ToBox2D(const Shape2D& shape) {
    assert(shape.IsSound());
    if (shape.points.size() == 1) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_p = ToBox2D(shape.points[0]);
        circle->m_radius = shape.radius;
        return circle;
    }
    std::vector<b2Vec2> corners;
    for (const Vec2 point : shape.points) corners.push_back(ToBox2D(point));
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(corners.data(), static_cast<int>(corners.size()));
    // The radius rounds the corners, but is never less than the thin skin that Box2D keeps around
    // polygons.
    polygon->m_radius = std::max(shape.radius, b2_polygonRadius);
    return polygon;
}

namespace {

// The copy gets no user data, so it does not lead back to a collider. CreateFixture clones the
// shape, so the two fixtures share nothing.
void CopyFixture(const b2Fixture& source, b2Body& target) {
    b2FixtureDef def;
    def.shape = source.GetShape();
    def.friction = source.GetFriction();
    def.restitution = source.GetRestitution();
    def.restitutionThreshold = source.GetRestitutionThreshold();
    def.density = source.GetDensity();
    def.isSensor = source.IsSensor();
    def.filter = source.GetFilterData();
    target.CreateFixture(&def);
}

} // namespace

Body2D* ComponentOf(b2Body& body) {
    return reinterpret_cast<Body2D*>(body.GetUserData().pointer);
}

b2Body* CopyBody(const b2Body& source, b2World& target) {
    b2BodyDef def;
    // ComponentOf therefore gives the same component for the copy as for the source.
    def.userData = const_cast<b2Body&>(source).GetUserData(); // Box2D 2.4.1 has no const getter for it.
    def.type = source.GetType();
    def.position = source.GetPosition();
    def.angle = source.GetAngle();
    def.linearDamping = source.GetLinearDamping();
    def.angularDamping = source.GetAngularDamping();
    def.gravityScale = source.GetGravityScale();
    def.allowSleep = source.IsSleepingAllowed();
    def.awake = source.IsAwake();
    def.bullet = source.IsBullet();
    def.fixedRotation = source.IsFixedRotation();
    def.enabled = source.IsEnabled();
    b2Body* copy = target.CreateBody(&def);

    std::vector<const b2Fixture*> newestFirst;
    for (const b2Fixture* fixture = source.GetFixtureList(); fixture; fixture = fixture->GetNext())
        newestFirst.push_back(fixture);
    // CreateFixture puts each new fixture at the head of the list, so adding the oldest first
    // repeats the source's order.
    std::for_each(newestFirst.rbegin(), newestFirst.rend(), [&](auto* fixture) { CopyFixture(*fixture, *copy); });

    b2MassData mass;
    source.GetMassData(&mass);
    // Must follow the fixtures, since adding one makes Box2D work out the mass from densities
    // again.
    copy->SetMassData(&mass);
    copy->SetLinearVelocity(source.GetLinearVelocity());
    copy->SetAngularVelocity(source.GetAngularVelocity());
    return copy;
}

std::vector<b2Body*> BodiesOf(b2World& world) {
    std::vector<b2Body*> bodies;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) bodies.push_back(body);
    std::ranges::reverse(bodies);
    return bodies;
}

} // namespace engine
