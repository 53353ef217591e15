/*
 * Starts the app once for each language and walks through the six games, checking that texts fit
 * on the start slide, the game screen and five slides of a level, and that the level's caption
 * reads the same on bar and slide. Games are opened by console command, and each round ends in the
 * lobby so that the next begins from the same place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "drive/replay.h"
#include "engine/text/localization.h"
#include "framework/framework.h"
#include "support/texts_fit.h"

namespace {

using enum DEFINE::POPUP;
using drive::Driver;

class LevelTexts : public testing::TestWithParam<std::string_view> {};

// Every game's screen and every slide of a level, in each language, with a seven-figure balance where one shows.
TEST_P(LevelTexts, FitEveryGameAndItsSlides) {
    Driver driver(InLanguage(GetParam()));
    GLOBAL::lCoin = 9'999'999;
    for (const char* code : {"rb", "gm", "px", "qz", "fmp", "kw"}) {
        driver.Console(fmt::format("game {} 9", code));
        driver.AwaitPopup(SLIDE_LEVEL);
        ExpectTextsFit(driver, fmt::format("{} start", code));
        driver.Await("the start slide to close", [&driver] { return driver.Popup() != SLIDE_LEVEL; });
        ExpectTextsFit(driver, code);
        for (const auto slide :
             {SLIDE_RETRY, SLIDE_QUITTHEGAME, SLIDE_OUTOFMOVES, SLIDE_LEVEL_FAIL, SLIDE_LEVEL_CLEAR}) {
            // The slides are opened directly, without playing into the situation each belongs to.
            // Each is hidden and given half a second before the next.
            PopupMgr::Inst->ShowPopup(slide);
            driver.AwaitPopup(slide);
            ExpectTextsFit(driver, fmt::format("{} slide {}", code, static_cast<int>(slide)));
            PopupMgr::Inst->HidePopup();
            driver.Wait(0.5f);
        }
        SceneHandler::SetScene(DEFINE::SCENE::NEW_LOBBY);
        driver.Wait(1);
    }
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

int CountShown(const Driver& driver, std::string_view text) {
    // Compares whole texts with their case, so "level 7" does not count as "Level 7".
    return static_cast<int>(std::ranges::count(driver.Texts(), text, &drive::SeenText::text));
}

// Each game's bar and its start slide name the level as the language does; in English Rondabel's bar keeps its own.
TEST_P(LevelTexts, EveryGameNamesItsLevelOneWayOnItsBarAndSlide) {
    const std::map<std::string_view, std::string_view> captions = {
        {"en-US", "Level 7"}, {"ja-JP", "レベル 7"}, {"ko-KR", "레벨 7"}, {"zh-TW", "第 7 關"}, {"zh-CHS", "第 7 关"},
    };
    // at() throws for a language without a caption, so a new language needs its entry here.
    const std::string_view caption = captions.at(GetParam());
    Driver driver(InLanguage(GetParam()));
    for (const std::string_view code : {"rb", "gm", "px", "qz", "fmp", "kw"}) {
        const std::string_view bar = code == "rb" && GetParam() == "en-US" ? "level 7" : caption;
        driver.Console(fmt::format("game {} 7", code));
        driver.AwaitPopup(SLIDE_LEVEL);
        // Bar and slide are visible together, which gives two matches. For rb in English the bar
        // says "level 7", so only the slide matches. Once the slide has closed, the bar alone is
        // left.
        EXPECT_EQ(CountShown(driver, caption), bar == caption ? 2 : 1) << code << " start";
        driver.Await("the start slide to close", [&driver] { return driver.Popup() != SLIDE_LEVEL; });
        driver.Wait(1);
        EXPECT_EQ(CountShown(driver, bar), 1) << code;
        SceneHandler::SetScene(DEFINE::SCENE::NEW_LOBBY);
        driver.Wait(1);
    }
}

INSTANTIATE_TEST_SUITE_P(In, LevelTexts, testing::ValuesIn(engine::languages));

} // namespace
