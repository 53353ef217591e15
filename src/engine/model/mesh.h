#pragma once

#include <limits>

#include "engine/model/model.h"

namespace engine {

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool Empty() const { return max.x < min.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) / 2.f; }
};

struct MeshVertex {
    Vec3 position{};
    Vec3 normal{};
    float height = 0; // From 0 at the bottom of its shape to 1 at the top.
};

// One shape's run of a mesh's vertices and triangles: a closed solid, anticlockwise from outside.
struct Surface {
    Finish finish;
    int joint = -1;
    std::uint8_t tag = 0;
    unsigned firstVertex = 0, endVertex = 0;
    unsigned firstTriangle = 0, endTriangle = 0;

    bool BlocksLight() const { return finish.castsShadow && finish.alpha >= 1; }
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<glm::uvec3> triangles;
    std::vector<Surface> surfaces;

    // The box round the vertices once they are moved by `view`.
    Bounds BoundsIn(const Mat4& view = Mat4(1)) const;
};

// Curves get as many faces as they need to look round at that scale. Night-only shapes are left out by day and dusk.
Mesh BuildMesh(const Model& model, float pixelsPerUnit, TimeOfDay time = TimeOfDay::Day);

} // namespace engine
