/*
 * Works out the colour of a surface point from sky, ground, sun, lamps and the view. A Lighting is
 * set up once for a time of day and a camera, which fixes the sun's direction and the list of
 * working lamps; Shade then only reads them. Light is summed in linear RGB, and a table turns the
 * result into sRGB.
 */
#include "engine/model/lighting.h"

#include <glm/exponential.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

// Linear RGB.
struct Daylight {
    Vec3 sky, ground, sun;
    float sunElevation, sunLeftOfCamera;
    float lampStrength, shadeGlow;
};

// Must stay above daylights, which copies it at start-up: these globals are set in order of
// definition.
const Vec3 moonlight = ToLinear(Vec3(0x7B, 0x9A, 0xAD) / 255.f) * .3f;

// One row for each TimeOfDay, in the order of the enum, whose value is the index.
const std::array<Daylight, 3> daylights{{
    {{.70f, .72f, .84f}, {.84f, .68f, .60f}, {.60f, .52f, .36f}, 48, 20, 0, .3f},
    {{.40f, .33f, .58f}, {.48f, .32f, .42f}, {1.f, .55f, .10f}, 27, 30, .45f, .8f},
    {{.15f, .18f, .50f}, {.13f, .11f, .32f}, moonlight, 48, 20, 1.8f, 1},
}};

constexpr float gamma = 2.2f;
constexpr Vec3 cornerTint{.46f, .30f, .37f}; // Corners darken towards this times the surface's own hue, never to grey.
constexpr float rollOffFrom = .8f;

// From light, which may exceed 1, to sRGB with the highlights rolled off. Indexed by the square root, where the
// curve is nearly straight.
class ToneCurve {
public:
    ToneCurve() {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const float light = glm::pow(i / stepsPerUnit, 2.f), room = 1 - rollOffFrom;
            // The two parts meet at .8 with the same slope, so no edge shows. Light of 1 gives
            // about .926 here and .966 after the gamma.
            const float shown = light < rollOffFrom ? light : 1 - room * glm::exp((rollOffFrom - light) / room);
            values[i] = glm::pow(shown, 1 / gamma);
        }
    }

    float operator()(float light) const {
        // Written this way round so that NaN gives 0 too and is not turned into an index.
        if (!(light > 0)) return 0;
        return values[static_cast<int>(glm::min(std::sqrt(light) * stepsPerUnit + .5f, values.size() - 1.f))];
    }

private:
    static constexpr float stepsPerUnit = 640;
    std::array<float, 1024> values;
};

const ToneCurve toneCurve;

Vec3 Backwards(const ModelCamera& camera) {
    return glm::transpose(camera.View())[2];
}

float Highlight(float alignment, bool glossy) {
    const float power2 = alignment * alignment, power4 = power2 * power2, power14 = power4 * power4 * power4 * power2;
    // The powers are even, so without this a normal facing away would shine as well.
    if (alignment < .6f) return 0;
    return glossy ? .8f * power14 * power14 * power14 * power14 * power14 : .05f * power14;
}

} // namespace

Vec3 ToLinear(Vec3 srgb) {
    return glm::pow(srgb, Vec3(gamma));
}

Lighting::Lighting(TimeOfDay time, const ModelCamera& camera, std::span<const Lamp> allLamps) : time(time) {
    const Daylight& day = daylights[static_cast<int>(time)];
    // The sun turns with the camera: by day a camera yaw of 30 puts it at yaw 10 and pitch 48.
    sun = {.yaw = camera.yaw - day.sunLeftOfCamera, .pitch = day.sunElevation};
    toSun = Backwards(sun);
    toViewer = Backwards(camera);
    halfway = glm::normalize(toSun + toViewer);
    for (Lamp lamp : allLamps) {
        lamp.colour = ToLinear(lamp.colour) * day.lampStrength;
        if (lamp.reach > 0 && day.lampStrength > 0) lamps.push_back(lamp);
    }
}

float Lighting::LampStrength() const {
    return daylights[static_cast<int>(time)].lampStrength;
}

Vec3 Lighting::Lamplight(const LitPoint& point) const {
    Vec3 light{};
    for (const Lamp& lamp : lamps) {
        const Vec3 toLamp = lamp.position - point.position;
        const float squared = glm::dot(toLamp, toLamp);
        if (squared >= lamp.reach * lamp.reach) continue;
        // The small addition keeps the division by distance finite at the lamp itself. Half way to
        // the reach, the squared falloff is about .25.
        const float distance = std::sqrt(squared) + 1e-4f, falloff = 1 - distance / lamp.reach;
        const float facing = glm::max(0.f, .45f + .55f * glm::dot(point.normal, toLamp) / distance);
        light += lamp.colour * (falloff * falloff * facing);
    }
    // However many lamps a room has, their light stops short of bleaching it.
    return light / (1 + .12f * glm::max(light.r, glm::max(light.g, light.b)));
}

Vec3 Lighting::Shade(const LitPoint& point, const Finish& finish) const {
    const Daylight& day = daylights[static_cast<int>(time)];
    const Vec3 albedo = point.albedo, normal = point.normal;
    const Vec3 darkening =
        glm::mix(cornerTint * (.2f + .8f * albedo * albedo), Vec3(1), point.openness * (.5f + .5f * point.openness));
    const Vec3 ambient = glm::mix(day.ground, day.sky, normal.y * .5f + .5f);
    const Vec3 sunlight = day.sun * point.sunlight;
    const float sunward = glm::max(0.f, glm::dot(normal, toSun)) * (.5f + .5f * point.openness);
    const float edgeOn = 1 - glm::max(0.f, glm::dot(normal, toViewer));

    Vec3 colour = albedo * ((ambient + Lamplight(point)) * darkening + sunlight * sunward);
    colour += day.sky * (albedo * .7f + .3f) * (.3f * edgeOn * edgeOn * edgeOn * point.openness);
    colour += sunlight * Highlight(glm::dot(normal, halfway), finish.glossy);
    if (finish.glows) colour = glm::mix(colour, albedo * (1.25f - .35f * edgeOn), day.shadeGlow);
    // Full self-light replaces the colour at any hour. A partial share is scaled by the sky, so .5
    // stays .5 by day but becomes .33 at night.
    colour = glm::mix(colour, albedo * 1.05f, finish.selfLit * (finish.selfLit < 1 ? day.sky.b + .16f : 1));
    return {toneCurve(colour.r), toneCurve(colour.g), toneCurve(colour.b)};
}

} // namespace engine
