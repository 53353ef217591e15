/*
 * Draws a model as a finished picture and lays pictures over one another. RenderStill builds one
 * mesh and derives both the darkening and the sun's shadows from it, then has each painted point
 * filled in with the two before it is shaded. Halos come last, as they are blended into the
 * finished pixels.
 */
#include "engine/model/still.h"

#include "engine/model/lighting.h"
#include "engine/model/mesh_painter.h"
#include "engine/model/occlusion.h"

namespace engine {
namespace {

constexpr float haloLead = .7f; // A halo still shows when its lamp is this far inside a shade.

// One and a half times the longer side, within limits: 800 by 600 gives 1200, and 100 by 100 gives
// 384.
int ShadowMapSize(const ModelCamera& camera) {
    return glm::clamp(glm::max(camera.size.x, camera.size.y) * 3 / 2, 384, 1536);
}

void AddHalo(Picture& still, Vec2 centre, float radius, Vec3 colour) {
    const glm::ivec2 min(FirstPixel(centre.x - radius, 0, still.width), FirstPixel(centre.y - radius, 0, still.height));
    const glm::ivec2 end(FirstPixel(centre.x + radius, 0, still.width), FirstPixel(centre.y + radius, 0, still.height));
    for (int row = min.y; row < end.y; ++row) {
        for (int column = min.x; column < end.x; ++column) {
            // Squared below, so that halfway out the halo has a quarter of its strength.
            const float near = glm::max(0.f, 1 - glm::distance(Vec2(column, row) + .5f, centre) / radius);
            glm::u8vec4& pixel = PixelAt(still, column, row);
            // Screened onto what is there, so that the picture's outline stays as it is.
            const Vec3 old(pixel);
            // Colours are premultiplied, so alpha is their ceiling: 100 under an alpha of 200
            // rises to 125 at a quarter strength, and an empty pixel stays empty.
            pixel = {old + (Vec3(pixel.a) - old) * colour * (near * near), pixel.a};
        }
    }
}

void AddHalos(Picture& still, const Model& model, const Mesh& mesh, const ModelCamera& camera, float strength) {
    const DepthMap solids = RenderDepth(mesh, camera, Surfaces::BlockingLight);
    for (const Lamp& lamp : model.lamps) {
        const Vec3 at = TransformPoint(camera.ToPixels(), lamp.position);
        // A lamp outside the picture is tested against the nearest edge pixel, so its halo can
        // still reach in.
        const int pixel = FirstPixel(at.y, 0, still.height - 1) * still.width + FirstPixel(at.x, 0, still.width - 1);
        if (lamp.halo > 0 && at.z + haloLead > solids.depths[pixel])
            AddHalo(still, at, lamp.halo * camera.pixelsPerUnit, lamp.colour * strength);
    }
}

} // namespace

void Overlay(Picture& under, const Picture& over, glm::ivec2 corner) {
    for (int row = glm::max(corner.y, 0); row < glm::min(corner.y + over.height, under.height); ++row) {
        for (int column = glm::max(corner.x, 0); column < glm::min(corner.x + over.width, under.width); ++column) {
            const std::uint8_t* added = over.At(column - corner.x, row - corner.y);
            std::uint8_t* old = under.At(column, row);
            // Both pictures are premultiplied: 100 with alpha 128 over 200 gives 100 + 99 = 199.
            for (int i = 0; i < 4; ++i) old[i] = glm::min(added[i] + old[i] * (255 - added[3]) / 255, 255);
        }
    }
}

Picture RenderStill(const StillScene& scene, float detail) {
    const auto& [model, def] = scene;
    const Mesh mesh = BuildMesh(model, def.camera.pixelsPerUnit * detail, def.time);
    const Lighting lighting(def.time, def.camera, model.lamps);
    const Darkening darkening(mesh);
    ModelCamera sun = lighting.Sun();
    // Must be set before SunShadows is made, which frames the camera to this size.
    sun.size = glm::ivec2(ShadowMapSize(def.camera));
    const SunShadows shadows(mesh, sun);

    Picture still = PaintMesh(mesh, def, [&](LitPoint point, const Finish& finish) {
        point.openness = darkening.OpennessAt(point.position, point.normal);
        point.sunlight = shadows.SunlightAt(point.position, point.normal);
        return lighting.Shade(point, finish);
    });
    if (lighting.LampStrength() > 0) AddHalos(still, model, mesh, def.camera, .33f * lighting.LampStrength());
    return still;
}

ModelCamera PortraitCamera(const Model& model, float yaw, float pitch, int size) {
    ModelCamera camera{.yaw = yaw, .pitch = pitch, .size = glm::ivec2(size)};
    // Only the bounds matter here, so a coarse mesh will do; .94 leaves a margin of 3 percent on
    // either side of the tighter direction.
    camera.Frame(BuildMesh(model, 12), .94f);
    return camera;
}

} // namespace engine
