/*
 * Places a foot strip on a screen with various buttons, steps the world once and compares their
 * areas on the stage. The strip must overlap no button, and without buttons it must stay within
 * the banner's height.
 */
#include "framework/kit/foot_strip.h"

#include <gtest/gtest.h>

#include "engine/render/view.h"
#include "engine/ui/button.h"
#include "framework/kit/palette.h"
#include "support/steps.h"

namespace {

using namespace engine;

// A screen without a banner, with buttons in the band at its foot, each 88 high and centred so far above the edge.
TEST(FootStrip, RisesClearOfEveryButtonThatItWouldMeet) {
    // Buttons at 50 and 170 cover 6 to 94 and 126 to 214, leaving a gap of 32 for a strip 84 high.
    // Rising over the lower one alone would run into the upper, whichever was made first.
    const struct {
        const char* what;
        std::vector<float> buttons;
    } screens[] = {
        {"none", {}},
        {"one", {50}},
        {"two stacked, closer than the strip is high", {50, 170}},
        {"the same, the upper one made first", {170, 50}},
    };
    for (const auto& [what, heights] : screens) {
        const World world;
        Object& screen = CreateObject("Screen");
        screen.Add<Canvas>();
        std::vector<Button*> buttons;
        for (const float height : heights) {
            const Place place{.at = {0, height}, .size = {300, 88}, .anchor = anchor::bottom};
            buttons.push_back(&screen.Child("Button", place).Add<Button>());
        }
        Object& strip = screen.Child("Strip", {.size = {702, 84}, .anchor = anchor::bottom});
        strip.Add<kit::FootStrip>().shown = 1;
        Step();

        const Rect area = StageRect(strip, strip.Bounds());
        for (const Button* button : buttons) EXPECT_TRUE(area.Intersection(button->StageArea()).Empty()) << what;
        if (buttons.empty()) {
            // The stage has its origin in the middle, so its lower edge lies at minus half its
            // height.
            EXPECT_LE(area.max.y, kit::bannerHeight - StageSize().y / 2) << "it stays in the banner's band";
        }
    }
}

} // namespace
