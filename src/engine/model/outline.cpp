/*
 * Turns raw corner coordinates into flat outlines with rounded corners and normals, and cuts them
 * into triangles. TidyOutline has to come first, because the normals, the inset and the ear test
 * all take the inside to be on the left. Triangulate returns indices into the outline it is given.
 */
#include "engine/model/outline.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Points to the right of the way, which is outwards: (1, 0) gives (0, -1). A side without length
// gets (0, 1) instead of a division by zero.
Vec2 NormalOf(Vec2 way) {
    const float length = glm::length(way);
    return length > 1e-9f ? Vec2(way.y, -way.x) / length : Vec2(0, 1);
}

Vec2 Towards(Vec2 corner, Vec2 neighbour, float reach) {
    return glm::mix(corner, neighbour, glm::min(.5f, reach / glm::max(glm::distance(corner, neighbour), 1e-9f)));
}

bool IsEar(std::span<const OutlinePoint> outline, const std::vector<unsigned>& left, glm::uvec3 ear) {
    const Vec2 a = outline[ear.x].position, b = outline[ear.y].position, c = outline[ear.z].position;
    if (Cross(b - a, c - b) < -1e-9f) return false;
    return std::ranges::none_of(left, [&](unsigned other) {
        const Vec2 p = outline[other].position;
        // Skips the ear's own corners, which are still in `left`, and other points that lie
        // exactly on them.
        if (p == a || p == b || p == c) return false;
        // A point on the line from c to a counts as inside, because the cut would run through it.
        return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0;
    });
}

} // namespace

std::vector<Vec2> TidyOutline(std::span<const float> coordinates) {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2) points.emplace_back(coordinates[i], coordinates[i + 1]);
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    // `area` is twice the signed area, negative when the outline runs clockwise: (0,0), (0,1),
    // (1,1) gives -1 and is reversed.
    if (area < 0) std::ranges::reverse(points);
    return points;
}

std::vector<OutlinePoint> RoundCorners(std::span<const Vec2> corners, Rounding rounding) {
    std::vector<OutlinePoint> points;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = corners[(i + count - 1) % count], corner = corners[i], after = corners[(i + 1) % count];
        if (!rounding.closed && (i == 0 || i == count - 1)) {
            points.push_back({corner, NormalOf(i == 0 ? after - corner : corner - before)});
            continue;
        }
        // With a reach of 0 both ends would fall on the corner and the directions of its two sides
        // would be lost.
        const float reach = glm::max(rounding.reach, 1e-4f);
        const Vec2 from = Towards(corner, before, reach), to = Towards(corner, after, reach);
        for (int step = 0; step <= rounding.steps; ++step) {
            const float t = static_cast<float>(step) / rounding.steps;
            // A quadratic curve pulled by the corner; the line from `first` to `second` is its
            // tangent at t.
            const Vec2 first = glm::mix(from, corner, t), second = glm::mix(corner, to, t);
            points.push_back({glm::mix(first, second, t), NormalOf(second - first)});
        }
    }
    return points;
}

// At a right angle with normals (0, -1) and (1, 0) the corner moves by (-distance, distance), so
// both sides shift by exactly `distance`.
std::vector<Vec2> InsetOutline(std::span<const Vec2> corners, float distance) {
    std::vector<Vec2> inset;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = NormalOf(corners[i] - corners[(i + count - 1) % count]);
        const Vec2 after = NormalOf(corners[(i + 1) % count] - corners[i]);
        // The floor keeps the mitre of a needle-sharp corner from shooting across the outline.
        inset.push_back(corners[i] - (before + after) * distance / glm::max(1 + glm::dot(before, after), .3f));
    }
    return inset;
}

std::vector<glm::uvec3> Triangulate(std::span<const OutlinePoint> outline) {
    std::vector<unsigned> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<glm::uvec3> triangles;
    for (std::size_t at = 0, refused = 0; left.size() >= 3;) {
        const std::size_t count = left.size();
        at %= count;
        const glm::uvec3 ear{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
        // After a full round without an ear the next corner is cut anyway, which ends the loop and
        // keeps the number of triangles.
        if (refused++ >= count || IsEar(outline, left, ear)) {
            triangles.push_back(ear);
            left.erase(left.begin() + at);
            refused = 0;
        }
        ++at;
    }
    return triangles;
}

} // namespace engine
