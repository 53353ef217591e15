#pragma once

#include <span>

#include "engine/model/figure_mesh.h"
#include "engine/render/texture.h"

namespace engine {

// A jointed mesh on the graphics device, with the picture that it is drawn into. Make one only while drawing.
class Figure {
public:
    explicit Figure(const FigureMesh& mesh);
    ~Figure();
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;

    // Redraws the picture. places[0] takes the whole figure into its scenery; then comes one for each joint's shapes.
    void Pose(std::span<const Mat4> places);

    std::size_t Bytes() const;

    const std::vector<Joint> joints;
    const ModelCamera camera;
    const std::shared_ptr<RenderTarget> picture; // Show it at half its size, which smooths its edges.

private:
    const Vec3 toSun;
    const Texture scenery;
    const int indexCount;
    unsigned vertexArray = 0;
    unsigned buffers[2] = {};
};

} // namespace engine
