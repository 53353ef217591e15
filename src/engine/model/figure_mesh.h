#pragma once

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/model/raster.h"

namespace engine {

inline constexpr int mostFigureJoints = 39;

// A jointed model made ready to be drawn live. Its light is baked; only the side that faces the sun moves.
struct FigureMesh {
    struct Vertex {
        Vec3 position{};
        Vec3 normal{};
        float joint = 0;       // One more than the model's joint; 0 follows only the whole figure.
        glm::u8vec4 inShade{}; // sRGB, multiplied by alpha.
        glm::u8vec4 inSun{};
    };

    std::vector<Vertex> vertices;
    std::vector<glm::uvec3> triangles; // See-through ones last.
    std::vector<Joint> joints;
    std::vector<Bounds> jointBounds; // Of the vertices with each value of `joint`.
    ModelCamera camera;
    Vec3 toSun{};
    DepthMap scenery; // What may hide the figure, as the camera sees it.
};

// The figure stands at `place` in the scenery, whose lamps light it. Pure, so any thread may call it.
FigureMesh BakeFigure(const Model& figure, const Mat4& place, const Model& scenery, const ModelCamera& camera,
                      TimeOfDay time);

} // namespace engine
