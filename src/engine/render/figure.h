#pragma once

#include <span>

#include "engine/model/figure_mesh.h"
#include "engine/render/painter.h"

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

    // `rect` is for all that the camera covers. At half the camera's size in pixels, the edges come out smooth.
    void Draw(Painter& painter, const Rect& rect) const;

    // Changes with every pose.
    std::uint64_t Stamp() const { return picture->stamp; }
    std::size_t Bytes() const;

    const std::vector<Joint> joints;

private:
    Rect PixelsTaken(std::span<const Mat4> places) const;

    const std::vector<Bounds> jointBounds;
    const ModelCamera camera;
    const std::shared_ptr<RenderTarget> picture;
    Rect taken; // The pixels that the pose may touch, from the bottom left; only they are drawn.
    const Vec3 toSun;
    const Texture scenery;
    const int indexCount;
    unsigned vertexArray = 0;
    unsigned buffers[2] = {};
};

} // namespace engine
