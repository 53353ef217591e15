#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "drive/driver.h"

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
