#include "engine/text/localization.h"
#include "mansion_fixture.h"
#include "support/texts_fit.h"

namespace {

using enum DEFINE::POPUP;
using drive::Driver;

class CollectionTexts : public testing::TestWithParam<std::string_view> {};

// Every room's, piece's and animal's name, in each language, wherever the collection shows it.
TEST_P(CollectionTexts, FitEveryNameOfTheFinishedHouse) {
    Driver driver(InLanguage(GetParam()));
    drive::SettleLobby(driver);
    drive::SaveCompleteRooms(DEFINE::MAX_THEME, housing::variantC);
    driver.Step();
    driver.Restart();
    drive::SettleLobby(driver);

    driver.PressWhenReady("TouchShop");
    for (const char* tab : {"TouchTabBtn:0", "TouchTabBtn:1"}) {
        driver.PressWhenReady(tab);
        for (int theme = 0; theme < DEFINE::MAX_THEME; ++theme) {
            drive::ScrollTo(driver, fmt::format("TouchSlot:{}", theme));
            ExpectTextsFit(driver, fmt::format("{} {}", tab, theme));
        }
    }
    for (int theme = 0; theme < DEFINE::MAX_THEME; ++theme) {
        GLOBAL::iSelectedTheme = GLOBAL::iSelectCollectionIdx = theme;
        for (const auto popup : {POPUP_FURNITURE, POPUP_ANIMAL, POPUP_THEMEINFO}) {
            PopupMgr::Inst->ShowPopup(popup);
            driver.AwaitPopup(popup);
            ExpectTextsFit(driver, fmt::format("theme {} popup {}", theme, static_cast<int>(popup)));
            PopupMgr::Inst->HidePopup();
            driver.Wait(0.5f);
        }
    }
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(In, CollectionTexts, testing::ValuesIn(engine::languages));

} // namespace
