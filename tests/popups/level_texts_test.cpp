#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(In, LevelTexts, testing::ValuesIn(engine::languages));

} // namespace
