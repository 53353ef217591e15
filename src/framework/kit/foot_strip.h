#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace kit {

// Places a strip of notices, anchored to the bottom of the stage, over the band that the advertisement banner covers:
// on every screen that band holds only the banner or scenery, so the strip hides nothing the player reads or touches.
// Where buttons that a finger can reach stand in it, as where there is no banner, the strip rises clear of them.
class FootStrip : public engine::Component {
public:
    // From 0, below the stage's edge, to 1, in its place; an overshoot beyond 1 goes higher.
    float shown = 0;

    void LateUpdate() override;

private:
    float RestingHeight() const;

    float resting = 0; // Where its middle rests, above the stage's bottom edge.
    bool placed = false;
};

// A strip as wide as the stage and as high as the banner, so that where it stands over the banner it covers it whole:
// a rounded face of one colour in a rim of another.
FootStrip& AddFootStrip(engine::Object& layer, std::string name, engine::Color rim, engine::Color face);

} // namespace kit
