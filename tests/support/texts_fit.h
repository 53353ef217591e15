#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string_view>
#include <tuple>

#include "drive/driver.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// A player past the tutorial who reads that language, and meets no interstitials on the way.
inline app::Options InLanguage(std::string_view language) {
    return {.host = {.language = std::string(language), .settings = {"ads.interstitial="}}, .pastTutorial = true};
}

// Lets the screen settle, then expects every text on it whole, its lines begun between words, and every character of it
// drawn.
inline void ExpectTextsFit(drive::Driver& driver, std::string_view where, float settle = 0.8f) {
    driver.Wait(settle);
    for (const drive::SeenText& seen : driver.Texts())
        EXPECT_TRUE(!seen.clipped && seen.splitWords == 0 && seen.missingGlyphs == 0) << where << ": " << seen.text;
}

// Expects buttons of one label each that stand side by side, on one parent and of one height, to have their words at
// one size, as a row of choices should read.
inline void ExpectRowsShareOneTextSize(std::string_view where) {
    std::map<std::tuple<const engine::Object*, float, float>, std::vector<engine::Text*>> rows;
    for (engine::Button* button : engine::FindComponents<engine::Button>()) {
        const engine::Object* face = button->object->Find("Face");
        const auto labels = face ? face->GetAllInChildren<engine::Text>() : std::vector<engine::Text*>();
        if (!button->IsLive() || labels.size() != 1 || labels[0]->GetText().empty()) continue;
        const engine::Rect area = button->StageArea();
        rows[{button->object->Parent(), std::round(area.Centre().y), std::round(area.Size().y)}].push_back(labels[0]);
    }
    for (const auto& [row, words] : rows) {
        for (engine::Text* other : words)
            EXPECT_EQ(other->Layout().size, words.front()->Layout().size)
                << where << ": " << other->GetText() << " beside " << words.front()->GetText();
    }
}
