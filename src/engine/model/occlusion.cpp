/*
 * Estimates how much light reaches a point on a mesh. Darkening samples three blurred voxel levels
 * outwards from the surface, and SunShadows compares the point with a depth map rendered from the
 * sun. Both do the heavy work in their constructors, so that the queries only read.
 */
#include "engine/model/occlusion.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float finestCell = .075f;
constexpr float mostCellsAcross = 220;
constexpr float shadowSoftness = .085f; // The radius of the blur, in model units.

struct DarkeningStep {
    float distance;
    float strength;
};
// Step i is paired with level i, so there must be as many steps as levels.
constexpr std::array<DarkeningStep, 3> darkeningSteps{{{.17f, .75f}, {.34f, .75f}, {.68f, .6f}}};

} // namespace

Darkening::Darkening(const Mesh& mesh) {
    const Vec3 extent = mesh.vertices.empty() ? Vec3() : mesh.BoundsIn().Size();
    // Up to 16.5 units across, the cell stays at .075; a model of 33 units gets cells of .15.
    const float cell = std::max({finestCell * mostCellsAcross, extent.x, extent.y, extent.z}) / mostCellsAcross;
    levels[0] = Blurred(Voxelise(mesh, cell, 8, Surfaces::BlockingLight));
    levels[1] = Blurred(Halved(levels[0]));
    levels[2] = Blurred(Halved(levels[1]));
}

float Darkening::OpennessAt(Vec3 position, Vec3 normal) const {
    // Stretches the sampling distances along with the cells of a large model.
    const Vec3 outwards = normal * (levels[0].cellSize / finestCell);
    float openness = 1;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto [distance, strength] = darkeningSteps[i];
        // With all three samples full, .25 * .25 * .4 leaves an openness of .025.
        openness *= 1 - strength * levels[i].FullnessAt(position + outwards * distance);
    }
    return openness;
}

SunShadows::SunShadows(const Mesh& mesh, ModelCamera sun) {
    // `sun` is a copy, so framing does not alter the caller's camera. The values below are read
    // from the framed one.
    sun.Frame(mesh, .9f);
    view = sun.View();
    toPixels = sun.ToPixels();
    map = RenderDepth(mesh, sun, Surfaces::BlockingLight);
    lift = .015f + 1.5f / sun.pixelsPerUnit;
    // At least as far as the rounded taps reach, in pixels.
    tapReach = static_cast<int>(shadowSoftness * sun.pixelsPerUnit) + 1;
    constexpr float goldenAngle = 137.5f;
    for (int i = 0; i < tapCount; ++i) {
        // The square root spreads the taps evenly over the disc instead of crowding its centre.
        const float radius = shadowSoftness * glm::sqrt((i + .5f) / tapCount);
        const Vec2 pixels = glm::round(Direction(i * goldenAngle) * radius * sun.pixelsPerUnit);
        // Taken from the rounded pixels, so that each tap matches the depth it reads.
        taps[i] = pixels / sun.pixelsPerUnit;
        tapOffsets[i] = static_cast<int>(pixels.x) - static_cast<int>(pixels.y) * map.size.x;
    }
}

float SunShadows::SunlightAt(Vec3 position, Vec3 normal) const {
    const Vec3 facing(view * Vec4(normal, 0));
    if (facing.z <= -.2f) return 0;
    const Vec3 point = TransformPoint(toPixels, position + normal * lift);
    // Points whose taps could leave the map count as lit. This has to come before the unchecked
    // reads below.
    if (!(glm::min(point.x, point.y) >= tapReach && glm::max(point.x, point.y) < map.size.x - tapReach)) return 1;
    const float* centre = &map.depths[static_cast<int>(point.y) * map.size.x + static_cast<int>(point.x)];

    // Each tap is compared with where the surface would be under it, so that a slope does not shade itself.
    const Vec2 slope = -Vec2(facing) / glm::max(facing.z, .2f);
    int lit = 0;
    // Greater depths lie nearer the sun, so a tap is lit unless something stands more than .02
    // above the expected surface.
    for (int i = 0; i < tapCount; ++i) lit += centre[tapOffsets[i]] < point.z + .02f + glm::dot(slope, taps[i]);
    return static_cast<float>(lit) / tapCount;
}

} // namespace engine
