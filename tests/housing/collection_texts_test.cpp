#include <map>
#include <set>

#include <fmt/ranges.h>

#include "engine/render/view.h"
#include "engine/text/localization.h"
#include "mansion_fixture.h"
#include "popups/housing/catalogue.h"
#include "support/texts_fit.h"

namespace {

using enum DEFINE::POPUP;
using drive::Driver;

class CollectionTexts : public testing::TestWithParam<std::string_view> {};

// The catalogue of a room's pieces, opened and settled.
Common::Popup::PopupFurniture& OpenCatalogue(Driver& driver, int theme) {
    GLOBAL::iSelectedTheme = theme;
    PopupMgr::Inst->ShowPopup(POPUP_FURNITURE);
    driver.AwaitPopup(POPUP_FURNITURE);
    driver.Wait(0.5f);
    return *engine::FindComponent<Common::Popup::PopupFurniture>();
}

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

// The names that shrink below the size the card gives them even on two lines: a word wider than the card, or a compound
// of loanwords that ICU's dictionary sees as one word, so that no mark may stand between its parts.
const std::map<std::string_view, std::set<std::string>> shrinkingNames = {
    {"en-US", {"Chrysanthemum Fairy"}},
    {"ja-JP",
     {"ボクサーティラノ", "シトラススツール", "ジェラートワゴン", "ボタニカルアート", "プルメリアソファ",
      "フットスパチェア", "タツノオトシゴの泉", "星のメリーゴーランド", "ミーアキャットの池", "メリーゴーラウンド",
      "スケッチブックの机"}},
};

// Every name keeps the card's margin at its sides and, but for those above, its size, a long one taking a second line;
// a showpiece's name, on two lines in some languages, keeps clear of the offer above it and of that button's lip, and
// of the card's edge below it.
TEST_P(CollectionTexts, NamesKeepTheCardsMarginAndSizeAndClearOfTheirOffers) {
    constexpr float lipAndGap = 8 + 4, cardLip = 7, edgeGap = 8, sideMargin = 16;
    Driver driver(InLanguage(GetParam()));
    drive::SettleLobby(driver);
    drive::SaveCompleteRooms(DEFINE::MAX_THEME, housing::variantB);
    std::set<std::string> shrunk;
    for (int theme = 0; theme < DEFINE::MAX_THEME; ++theme) {
        const auto& cells = OpenCatalogue(driver, theme).cells;
        for (const auto& cell : cells) {
            const engine::Object& card = *cell.tName->object->Parent();
            const engine::Rect sides = engine::StageRect(card, card.Bounds());
            const engine::Rect name = engine::StageRect(*cell.tName->object, cell.tName->InkBounds());
            EXPECT_GE(std::min(name.min.x - sides.min.x, sides.max.x - name.max.x), sideMargin)
                << theme << " " << cell.tName->GetText();
            if (cell.tName->Layout().size < cell.tName->style.size)
                shrunk.insert(engine::WithoutBreakMarks(cell.tName->GetText()));
        }
        for (int piece = 0; piece < DEFINE::FURNITURE_SLOTS; ++piece) {
            const auto& cell = cells[2 * DEFINE::FURNITURE_SLOTS + piece];
            const engine::Object& offer = *cell.btnCash->Children().front();
            const engine::Object& card = *cell.tName->object->Parent();
            const float offerFoot = engine::StageRect(offer, offer.Bounds()).min.y;
            const float cardFoot = engine::StageRect(card, card.Bounds()).min.y + cardLip;
            const engine::Rect name = engine::StageRect(*cell.tName->object, cell.tName->InkBounds());
            EXPECT_LE(name.max.y, offerFoot - lipAndGap) << theme << " " << cell.tName->GetText();
            EXPECT_GE(name.min.y, cardFoot + edgeGap) << theme << " " << cell.tName->GetText();
        }
        PopupMgr::Inst->HidePopup();
        driver.Wait(0.5f);
    }
    const auto expected = shrinkingNames.find(GetParam());
    EXPECT_EQ(shrunk, expected == shrinkingNames.end() ? std::set<std::string>() : expected->second)
        << "shrunk: " << fmt::format("{}", fmt::join(shrunk, ", "));
}

INSTANTIATE_TEST_SUITE_P(In, CollectionTexts, testing::ValuesIn(engine::languages));

} // namespace

namespace {

// A name as short as these is not broken in two, when the card is wide enough for it within its margin.
TEST(CollectionTexts, ShortShowpieceNamesStandOnOneLine) {
    Driver driver(InLanguage("en"));
    drive::SettleLobby(driver);
    drive::SaveCompleteRooms(DEFINE::MAX_THEME, housing::variantB);
    const auto& cells = OpenCatalogue(driver, 1).cells;
    for (const int piece : {0, 5}) {
        engine::Text& name = *cells[2 * DEFINE::FURNITURE_SLOTS + piece].tName;
        const auto& glyphs = name.Layout().glyphs;
        EXPECT_TRUE(std::ranges::all_of(glyphs, [&](const auto& glyph) { return glyph.pen.y == glyphs[0].pen.y; }))
            << name.GetText();
    }
}

} // namespace
