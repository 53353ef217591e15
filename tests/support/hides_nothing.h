#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "drive/driver.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"

// Expects a strip of notices to meet no button that a finger can reach and no words but its own and those of the
// advertisement banner, whose band it may cover, and then covers whole.
inline void ExpectStripHidesNothing(const drive::Driver& driver, const engine::Object& strip, std::string_view where) {
    const engine::Rect area = engine::StageRect(strip, strip.Bounds());
    const auto meets = [&area](const engine::Rect& rect) { return !area.Intersection(rect).Empty(); };
    for (const drive::SeenButton& button : driver.Buttons())
        EXPECT_FALSE(meets(button.rect)) << where << ": " << button.name;

    std::set<std::string> own;
    for (const engine::Text* words : strip.GetAllInChildren<engine::Text>())
        own.insert(engine::WithoutBreakMarks(words->GetText()));
    const engine::Object* banner = engine::FindObject("BannerStrip");
    const engine::Rect band = banner ? engine::StageRect(*banner, banner->Bounds()) : engine::Rect{};
    if (meets(band)) {
        constexpr float slack = 0.5f;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(band.min, area.min - slack)) &&
                    glm::all(glm::lessThanEqual(band.max, area.max + slack)))
            << where << ": the banner shows beside the strip";
    }
    for (const drive::SeenText& text : driver.Texts()) {
        const bool onBanner = band.Intersection(text.rect) == text.rect;
        if (own.contains(text.text) || onBanner) continue;
        EXPECT_FALSE(meets(text.rect)) << where << ": " << text.text;
    }
}
