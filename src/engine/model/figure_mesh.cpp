/*
 * Turns a jointed model into vertices that carry two baked colours, one in shade and one in full
 * sun. Each vertex is lit at its place in the scenery, while its stored position stays in the
 * figure's own space. The scenery itself is kept only as a depth map from the same camera.
 */
#include "engine/model/figure_mesh.h"

#include "engine/model/lighting.h"
#include "engine/model/occlusion.h"

namespace engine {
namespace {

constexpr float sceneryPixelsPerUnit = 24;
constexpr float darkestCrease = .35f; // Baked creases move with a limb, so they are kept faint.

} // namespace

FigureMesh BakeFigure(const Model& figure, const Mat4& place, const Model& scenery, const ModelCamera& camera,
                      TimeOfDay time) {
    // The camera's pixels are samples, two to a pixel of the screen.
    const Mesh mesh = BuildMesh(figure, camera.pixelsPerUnit / 2 * glm::length(place[0]), time);
    const Darkening darkening(mesh);
    const Lighting lighting(time, camera, scenery.lamps);
    FigureMesh baked{.joints = figure.joints, .camera = camera, .toSun = lighting.ToSun()};
    baked.scenery = RenderDepth(BuildMesh(scenery, sceneryPixelsPerUnit, time), camera, Surfaces::BlockingLight);

    // Slot 0 is for vertices that follow no joint, and joint n has slot n + 1.
    baked.jointBounds.resize(figure.joints.size() + 1);
    std::vector<glm::uvec3> seeThrough;
    for (const Surface& surface : mesh.surfaces) {
        const Finish& finish = surface.finish;
        Finish matt = finish;
        matt.glossy = false; // A highlight depends on the view, so it cannot be baked.
        const auto shade = [&](const LitPoint& point) {
            // Multiplied by alpha, then rounded: white at alpha .5 gives 128.
            return glm::u8vec4(Vec4(lighting.Shade(point, matt), 1) * finish.alpha * 255.f + .5f);
        };
        const Vec3 bottom = ToLinear(finish.paint[static_cast<int>(time)]);
        const Vec3 top = ToLinear(finish.topPaint[static_cast<int>(time)]);
        for (unsigned i = surface.firstVertex; i < surface.endVertex; ++i) {
            const auto& [position, normal, height] = mesh.vertices[i];
            const float openness = glm::max(darkening.OpennessAt(position, normal), darkestCrease);
            const LitPoint shaded{TransformPoint(place, position), glm::normalize(Vec3(place * Vec4(normal, 0))),
                                  glm::mix(bottom, top, height), openness, 0};
            // The same point turned squarely to the sun. Openness is used as the sunlight, so
            // creases stay darker here too.
            const LitPoint sunlit{shaded.position, baked.toSun, shaded.albedo, openness, openness};
            // Joints past the limit fall back to the whole figure: joint 38 is stored as 39, but
            // joint 39 as 0.
            const int joint = surface.joint < mostFigureJoints ? surface.joint : -1;
            baked.jointBounds[joint + 1].Include(position);
            baked.vertices.push_back({position, normal, joint + 1.f, shade(shaded), shade(sunlit)});
        }
        std::vector<glm::uvec3>& list = finish.alpha < 1 ? seeThrough : baked.triangles;
        list.insert(list.end(), mesh.triangles.begin() + surface.firstTriangle,
                    mesh.triangles.begin() + surface.endTriangle);
    }
    // Held back until now so that solid triangles come first, whatever the order of the surfaces.
    baked.triangles.insert(baked.triangles.end(), seeThrough.begin(), seeThrough.end());
    return baked;
}

} // namespace engine
