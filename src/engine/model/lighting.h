#pragma once

#include <span>

#include "engine/model/raster.h"

namespace engine {

// A point of a surface, with the light that reaches it.
struct LitPoint {
    Vec3 position{};
    Vec3 normal{};
    Vec3 albedo{}; // Linear.
    float openness = 1;
    float sunlight = 1;
};

// The light of one time of day, as one camera sees it.
class Lighting {
public:
    Lighting(TimeOfDay time, const ModelCamera& camera, std::span<const Lamp> lamps);

    // Looks along the sun's rays.
    const ModelCamera& Sun() const { return sun; }
    Vec3 ToSun() const { return toSun; }
    float LampStrength() const;

    // The point's colour in sRGB.
    Vec3 Shade(const LitPoint& point, const Finish& finish) const;

private:
    Vec3 Lamplight(const LitPoint& point) const;

    TimeOfDay time;
    ModelCamera sun;
    Vec3 toSun{}, toViewer{}, halfway{};
    std::vector<Lamp> lamps; // Those that reach anything, with linear colours at their strength.
};

Vec3 ToLinear(Vec3 srgb);

} // namespace engine
