#include "engine/render/view.h"
#include "engine/text/localization.h"
#include "mansion_fixture.h"
#include "popups/housing/catalogue.h"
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

// A showpiece's name, on two lines in some languages, keeps clear of the offer above it and of that button's lip.
TEST_P(CollectionTexts, ShowpieceNamesStandClearOfTheirOffers) {
    constexpr float lipAndGap = 8 + 4;
    Driver driver(InLanguage(GetParam()));
    drive::SettleLobby(driver);
    drive::SaveCompleteRooms(DEFINE::MAX_THEME, housing::variantB);
    for (int theme = 0; theme < DEFINE::MAX_THEME; ++theme) {
        GLOBAL::iSelectedTheme = theme;
        PopupMgr::Inst->ShowPopup(POPUP_FURNITURE);
        driver.AwaitPopup(POPUP_FURNITURE);
        driver.Wait(0.5f);
        const auto& cells = engine::FindComponent<Common::Popup::PopupFurniture>()->cells;
        for (int piece = 0; piece < DEFINE::FURNITURE_SLOTS; ++piece) {
            const auto& cell = cells[2 * DEFINE::FURNITURE_SLOTS + piece];
            const engine::Object& offer = *cell.btnCash->Children().front();
            const float offerFoot = engine::StageRect(offer, offer.Bounds()).min.y;
            const float nameTop = engine::StageRect(*cell.tName->object, cell.tName->InkBounds()).max.y;
            EXPECT_LE(nameTop, offerFoot - lipAndGap) << theme << " " << cell.tName->GetText();
        }
        PopupMgr::Inst->HidePopup();
        driver.Wait(0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(In, CollectionTexts, testing::ValuesIn(engine::languages));

} // namespace
