#pragma once

#include <cmath>
#include <utility>

#include "engine/model/mesh.h"

namespace engine {

// An orthographic view of a model onto a grid of pixels.
struct ModelCamera {
    float yaw = 45;       // From the model's front towards its +x side.
    float pitch = 35.26f; // Above the horizon.
    Vec2 centre{};        // The point of the view that is in the middle of the picture, in model units.
    float pixelsPerUnit = 1;
    glm::ivec2 size{};

    // To x right, y up and z towards the viewer, in model units.
    Mat4 View() const { return TurnedX(pitch) * TurnedY(-yaw); }

    // To columns and rows from the top left, at `samples` to a pixel each way. z stays as View gives it.
    Mat4 ToPixels(int samples = 1) const {
        const float scale = pixelsPerUnit * samples;
        return Moved({Vec2(size * samples) / 2.f, 0}) * Scaled({scale, -scale, 1}) * Moved({-centre, 0}) * View();
    }

    // The part of the view that the picture covers, in model units.
    Rect Covered() const { return Rect::Around(centre, Vec2(size) / pixelsPerUnit); }

    // Centres the mesh and makes it fill that share of the picture.
    void Frame(const Mesh& mesh, float share);
};

// Twice the area of a triangle given in pixels; positive when its outside faces the viewer.
inline float FacingArea(Vec3 a, Vec3 b, Vec3 c) {
    return (c.x - a.x) * (b.y - a.y) - (b.x - a.x) * (c.y - a.y);
}

// The first pixel, from low to high, whose centre is at or past the coordinate.
inline int FirstPixel(float coordinate, int low, int high) {
    const float clamped = glm::clamp(coordinate - .5f, static_cast<float>(low), static_cast<float>(high));
    const int whole = static_cast<int>(clamped);
    return whole + (static_cast<float>(whole) < clamped);
}

// Calls visit(column, row, z) for every pixel from `min` up to `end` whose centre the triangle covers. Triangles that
// share an edge never both cover, or both miss, a pixel on it.
inline void ScanTriangle(Vec3 a, Vec3 b, Vec3 c, glm::ivec2 min, glm::ivec2 end, auto&& visit) {
    if (b.y < a.y) std::swap(a, b);
    if (c.y < b.y) std::swap(b, c);
    if (b.y < a.y) std::swap(a, b);
    const auto slope = [](Vec3 from, Vec3 to) { return (to - from) / (to.y - from.y); };
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c)}) {
        const int firstRow = FirstPixel(from.y, min.y, end.y), endRow = FirstPixel(to.y, min.y, end.y);
        if (firstRow >= endRow) continue;
        const Vec3 longSlope = slope(a, c), shortSlope = slope(from, to);
        for (int row = firstRow; row < endRow; ++row) {
            Vec3 left = a + longSlope * (row + .5f - a.y), right = from + shortSlope * (row + .5f - from.y);
            if (right.x < left.x) std::swap(left, right);
            const int firstColumn = FirstPixel(left.x, min.x, end.x), endColumn = FirstPixel(right.x, min.x, end.x);
            if (firstColumn >= endColumn) continue;
            const float step = (right.z - left.z) / (right.x - left.x);
            float z = left.z + step * (firstColumn + .5f - left.x);
            for (int column = firstColumn; column < endColumn; ++column, z += step) visit(column, row, z);
        }
    }
}

std::vector<Vec3> ProjectVertices(const Mesh& mesh, const Mat4& toPixels);

inline constexpr float emptyDepth = -1e9f;

// What a camera sees first at each pixel, row by row from the top.
struct DepthMap {
    glm::ivec2 size{};
    std::vector<float> depths;      // Larger is nearer; emptyDepth where there is nothing.
    std::vector<std::uint8_t> tags; // 0 where there is nothing.
};

enum class Surfaces { All, BlockingLight };
DepthMap RenderDepth(const Mesh& mesh, const ModelCamera& camera, Surfaces which = Surfaces::All);

} // namespace engine
