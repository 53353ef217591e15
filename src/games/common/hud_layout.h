#pragma once

#include "framework/kit/kit.h"
#include "games/common/level_controller.h"

namespace games {

struct HudDef {
    int counters = 1; // Sets the panel's width; 1 to 3.
    kit::RibbonHue hue = kit::RibbonHue::Coral;
    bool hasSkin = false;
    bool aboveBanner = true; // The bottom row leaves room for the advertisement banner.
};

struct Hud {
    engine::Object& root;  // A canvas with everything but the notices; a game hides it when a level ends.
    engine::Object& shelf; // The room for counters inside the top panel, 92 high.
    engine::Text& level;
    float bottomRowY; // From the stage's bottom to the middle of the skip button.
};

// The top bar, the skip button and the two notices of a game screen, bound to its controller.
Hud AddHud(engine::Object& screen, LevelController& controller, const HudDef& def = {});

// A well with an icon, a number and a caption, in place `index` of `count` on the shelf. The well is the number's
// parent, and the icon its first child.
engine::Text& AddCounter(const Hud& hud, int index, int count, std::string_view icon, std::string caption);

// An animal that breathes in the scenery, standing at that place of the backdrop (y up from its middle).
engine::Object& AddMascot(engine::Image& backdrop, std::string_view art, engine::Vec2 feet, float height);

} // namespace games
