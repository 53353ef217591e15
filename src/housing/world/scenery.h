#pragma once

#include <array>
#include <vector>

#include "engine/render/shapes.h"

// The objects that carry these show only at night, and only by day and at dusk.
class scNightLightController : public engine::Component {
public:
    void SetLight(bool on);
};

class scSunLightController : public engine::Component {
public:
    void SetLight(bool on);
};

namespace housing {

// The sky and the land round the mansion, in the colours of the time of day.
class Scenery : public engine::Component {
public:
    enum TimeOfDay { day, dusk, night };
    using Tints = std::array<engine::Color, 3>; // By time of day.

    engine::Ref<engine::Gradient> sky;
    engine::Ref<engine::Object> sun, moon, gBgStar;

    // Makes a part follow the time of day.
    void Tint(engine::Drawable& part, const Tints& tints) { tinted.push_back({part, tints}); }
    // Also lights the rooms. After the first call the change is gradual.
    void SetTimeOfDay(int time);

private:
    struct Tinted {
        engine::Ref<engine::Drawable> part;
        Tints tints;
    };

    void Blend(int from, int to, float share);

    std::vector<Tinted> tinted;
    int shown = -1;
};

// Adds the sky, which stands still behind the pages.
Scenery& AddSky(engine::Object& parent);
// Add land one stage wide around a page's origin: bare, or with all that belongs to the page of that number.
void AddLawn(engine::Object& page, Scenery& scenery);
void AddLand(engine::Object& page, int number, Scenery& scenery);

} // namespace housing
