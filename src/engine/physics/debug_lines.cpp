/*
 * Turns Box2D's debug drawing into a plain list of line segments. DebugLines lends a LineCollector
 * to the world, whose callbacks reduce polygons, circles, frames and points to DrawSegment, where
 * a line is converted and stored. Contact points are added afterwards from the world's contact
 * list.
 */
#include "engine/physics/debug_lines.h"

#include "engine/physics/box2d_bridge.h"

namespace engine {
namespace {

constexpr float markSize = 0.4f;
constexpr int circleSides = 24;

class LineCollector : public b2Draw {
public:
    std::vector<DebugLine> lines;

    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override {
        lines.push_back({FromBox2D(from), FromBox2D(to), {color.r, color.g, color.b, color.a}});
    }
    void DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
        // The remainder joins the last corner to the first: three corners give 0-1, 1-2 and 2-0.
        for (int index = 0; index < count; ++index) DrawSegment(corners[index], corners[(index + 1) % count], color);
    }
    void DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
        DrawPolygon(corners, count, color);
    }
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override {
        b2Vec2 corners[circleSides];
        for (int index = 0; index < circleSides; ++index)
            corners[index] = centre + radius * ToBox2D(Direction(360.f * index / circleSides));
        DrawPolygon(corners, circleSides, color);
    }
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2&, const b2Color& color) override {
        DrawCircle(centre, radius, color);
    }
    void DrawTransform(const b2Transform& frame) override {
        DrawSegment(frame.p, frame.p + markSize * frame.q.GetXAxis(), {1, 0, 0});
        DrawSegment(frame.p, frame.p + markSize * frame.q.GetYAxis(), {0, 1, 0});
    }
    void DrawPoint(const b2Vec2& point, float, const b2Color& color) override {
        DrawCircle(point, markSize / 2, color);
    }
};

} // namespace

std::vector<DebugLine> DebugLines(b2World& world) {
    LineCollector collector;
    collector.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit | b2Draw::e_centerOfMassBit);
    world.SetDebugDraw(&collector);
    world.DebugDraw();
    // The collector is a local, so the world must not keep its address.
    world.SetDebugDraw(nullptr);
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D lists a contact once the bounding boxes overlap. While the shapes are apart,
        // pointCount is 0 and the world manifold is left unset, so nothing may be read from it.
        for (int index = 0; index < contact->GetManifold()->pointCount; ++index)
            collector.DrawPoint(manifold.points[index], 1, {1, 1, 0});
    }
    // A member of a local is not moved on its own when returned.
    return std::move(collector.lines);
}

} // namespace engine
