/*
 * Measures gaps between rounded convex shapes and tells which shapes can be simulated. Gap and
 * TouchesAlong wrap their shapes in a Hull and ask Box2D for the distance; Contains is a gap to a
 * circle of radius 0. The factories do not check their input, which is left to IsSound.
 */
#include "engine/physics/shape2d.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <span>

#include "engine/physics/box2d_bridge.h"

// Box2D leaves this one out of its main header.
#include <box2d/b2_distance.h>

namespace engine {
namespace {

// Box2D welds points that are much closer than this, and aborts on what is left of the polygon.
constexpr float smallestSize = 2 * b2_linearSlop;

float Cross(Vec2 one, Vec2 other) {
    return one.x * other.y - one.y * other.x;
}

bool IsConvexPolygon(std::span<const Vec2> corners) {
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) return false;
    const float winding = glm::sign(Cross(corners[1] - corners[0], corners[2] - corners[1]));
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec2 edge = corners[(index + 1) % corners.size()] - corners[index];
        const Vec2 next = corners[(index + 2) % corners.size()] - corners[(index + 1) % corners.size()];
        // Each turn must have the sign of the first, so dents fail. Straight corners fail too,
        // since their cross product is 0, and so do corners whose edges are very short.
        const bool turns = Cross(edge, next) * winding >= smallestSize * smallestSize;
        if (!turns || glm::length(edge) < smallestSize) return false;
    }
    return true;
}

// The points of a shape and, when it travels, the same points at the end of its way.
class Hull {
public:
    // b2Distance works on the convex hull of its points, so start and end points together cover
    // the whole way: a point at (0, 0) travelling (3, 0) becomes the segment between. The array
    // has room for twice the polygon limit.
    explicit Hull(const Shape2D& shape, Vec2 travel = {}) : radius(shape.radius) {
        assert(!shape.points.empty() && shape.points.size() <= b2_maxPolygonVertices);
        for (const Vec2 point : shape.points) {
            points[count++] = ToBox2D(point);
            if (travel != Vec2{}) points[count++] = ToBox2D(point + travel);
        }
    }

    float GapTo(const Hull& other) const {
        b2DistanceInput input;
        // The proxies point into the hulls' arrays, so both hulls must live until b2Distance
        // returns.
        input.proxyA.Set(points.data(), count, radius);
        input.proxyB.Set(other.points.data(), other.count, other.radius);
        input.transformA.SetIdentity();
        input.transformB.SetIdentity();
        input.useRadii = true;
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        // Rounding can leave a trace of distance between shapes that touch, and callers compare
        // with exactly 0.
        return output.distance < 10 * b2_epsilon ? 0 : output.distance;
    }

private:
    std::array<b2Vec2, 2 * b2_maxPolygonVertices> points;
    int count = 0;
    float radius;
};

} // namespace

Shape2D Shape2D::Circle(float radius, Vec2 centre) {
    return {{centre}, radius};
}

Shape2D Shape2D::Box(Vec2 size, Vec2 centre, float cornerRadius) {
    const float mostRounding = std::min(size.x, size.y) / 2 * 0.9f; // A capsule keeps a thin core.
    const float radius = std::min(cornerRadius, mostRounding);
    // The core shrinks by what the radius adds. A 4 by 2 box asking for radius 1 gets 0.9 and a
    // half size of (1.1, 0.1), so it still reaches 2 and 1 from its centre.
    const Vec2 half = size / 2.f - radius;
    return {{centre - half, centre + Vec2(half.x, -half.y), centre + half, centre + Vec2(-half.x, half.y)}, radius};
}

Shape2D Shape2D::Polygon(std::vector<Vec2> corners, float radius) {
    return {std::move(corners), radius};
}

Shape2D Shape2D::Transformed(const Mat4& matrix) const {
    Shape2D moved = *this;
    for (Vec2& point : moved.points) point = TransformPoint(matrix, Vec3(point, 0));
    // The columns are the images of the x and y axes, so their lengths are the scales even after a
    // turn in the plane. Scales of 3 and 2 turn a radius of 1 into 3 for a circle and 2 for a
    // polygon.
    const float across = glm::length(Vec2(matrix[0]));
    const float up = glm::length(Vec2(matrix[1]));
    moved.radius *= points.size() == 1 ? std::max(across, up) : std::min(across, up);
    return moved;
}

bool Shape2D::IsSound() const {
    return points.size() == 1 ? radius >= smallestSize : IsConvexPolygon(points);
}

Rect Shape2D::Bounds() const {
    // Starting from a point keeps the origin out of the bounds; there must be at least one.
    Rect bounds{points[0], points[0]};
    for (const Vec2 point : points) bounds = bounds.Union({point - radius, point + radius});
    return bounds;
}

bool Shape2D::Contains(Vec2 point) const {
    return Gap(*this, Circle(0, point)) == 0;
}

float Gap(const Shape2D& one, const Shape2D& other) {
    return Hull(one).GapTo(Hull(other));
}

bool TouchesAlong(const Shape2D& mover, Vec2 travel, const Shape2D& obstacle) {
    return Hull(mover, travel).GapTo(Hull(obstacle)) == 0;
}

} // namespace engine
