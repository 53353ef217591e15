#pragma once

#include "engine/model/voxels.h"

namespace engine {

// The soft darkening in corners and under furniture, baked from three ever more blurred copies of the solids.
class Darkening {
public:
    explicit Darkening(const Mesh& mesh);

    // The share of the sky's light that reaches a point of a surface.
    float OpennessAt(Vec3 position, Vec3 normal) const;

private:
    std::array<Voxels, 3> levels;
};

// Soft shadows of the sun.
class SunShadows {
public:
    // `sun` gives the direction and the size of the map; it is framed here.
    SunShadows(const Mesh& mesh, ModelCamera sun);

    // The share of the sun's light that reaches a point of a surface.
    float SunlightAt(Vec3 position, Vec3 normal) const;

private:
    static constexpr int tapCount = 16;

    Mat4 view, toPixels;
    DepthMap map;
    std::array<Vec2, tapCount> taps; // In model units.
    std::array<int, tapCount> tapOffsets;
    int tapReach = 0; // In pixels of the map.
    float lift = 0;
};

} // namespace engine
