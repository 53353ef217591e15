#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// A convex outline: every point within `radius` of the hull of `points`.
struct Shape2D {
    std::vector<Vec2> points;
    float radius = 0;

    static Shape2D Circle(float radius, Vec2 centre = {});
    // Rounding takes the corners off without changing the size; at half the height the box is a capsule.
    static Shape2D Box(Vec2 size, Vec2 centre = {}, float cornerRadius = 0);
    // Three to eight corners in order, either way round, grown by `radius`.
    static Shape2D Polygon(std::vector<Vec2> corners, float radius = 0);

    // The radius cannot stretch unevenly: a circle takes the larger scale, a rounded corner the smaller.
    Shape2D Transformed(const Mat4& matrix) const;

    // False for what cannot be simulated: a shape scaled down to nothing, a dented outline, too many corners.
    bool IsSound() const;

    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    bool operator==(const Shape2D&) const = default;
};

// The width of the gap between two shapes; zero when they touch or overlap.
float Gap(const Shape2D& one, const Shape2D& other);

// Whether `mover` touches `obstacle` anywhere on the straight way from where it is to `travel` further on.
bool TouchesAlong(const Shape2D& mover, Vec2 travel, const Shape2D& obstacle);

} // namespace engine
