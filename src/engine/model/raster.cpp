/*
 * Projects a mesh through an orthographic camera and keeps the nearest surface at each pixel.
 * Depths stay in model units, so they compare directly with any point put through ToPixels.
 */
#include "engine/model/raster.h"

namespace engine {

// Needs yaw, pitch and size set beforehand; an empty mesh leaves the camera as it was. A view 2
// wide and 4 high in 100 by 100 pixels fits at 50 and 25, so a share of .94 gives 23.5 pixels per
// unit.
void ModelCamera::Frame(const Mesh& mesh, float share) {
    const Bounds bounds = mesh.BoundsIn(View());
    if (bounds.Empty()) return;
    centre = bounds.Centre();
    const Vec2 fit = Vec2(size) / glm::max(Vec2(bounds.Size()), .01f);
    pixelsPerUnit = share * glm::min(fit.x, fit.y);
}

std::vector<Vec3> ProjectVertices(const Mesh& mesh, const Mat4& toPixels) {
    std::vector<Vec3> points;
    points.reserve(mesh.vertices.size());
    for (const MeshVertex& vertex : mesh.vertices) points.push_back(TransformPoint(toPixels, vertex.position));
    return points;
}

DepthMap RenderDepth(const Mesh& mesh, const ModelCamera& camera, Surfaces which) {
    const std::size_t count = camera.size.x * camera.size.y;
    DepthMap map{camera.size, std::vector(count, emptyDepth), std::vector<std::uint8_t>(count)};
    const std::vector<Vec3> points = ProjectVertices(mesh, camera.ToPixels());
    for (const Surface& surface : mesh.surfaces) {
        if (which == Surfaces::BlockingLight && !surface.BlocksLight()) continue;
        for (unsigned i = surface.firstTriangle; i < surface.endTriangle; ++i) {
            const glm::uvec3 corners = mesh.triangles[i];
            const Vec3 a = points[corners.x], b = points[corners.y], c = points[corners.z];
            if (FacingArea(a, b, c) <= 0) continue;
            ScanTriangle(a, b, c, {}, map.size, [&](int column, int row, float z) {
                const int pixel = row * map.size.x + column;
                // On equal depth the surface that comes first in the mesh keeps the pixel.
                if (z <= map.depths[pixel]) return;
                map.depths[pixel] = z;
                map.tags[pixel] = surface.tag;
            });
        }
    }
    return map;
}

} // namespace engine
