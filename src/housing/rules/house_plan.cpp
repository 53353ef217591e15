/*
 * Answers questions about rooms, themes and furniture straight from the global state and the fixed
 * tables, without changing either. Slots and themes are different numbers: iRoomNums maps a slot
 * to the theme it holds, and SelectedTheme and SlotOfTheme go one way and the other.
 */
#include "housing/rules/house_plan.h"

#include <fmt/core.h>

#include <algorithm>

namespace housing {

// On the second big page iRoomPage plays no part; the answer is the page that follows those of the
// first.
int CurrentPage() {
    return GLOBAL::iRoomPageBig == 0 ? GLOBAL::iRoomPage : pagesInFirstBigPage;
}

SlotRange SlotsOfCurrentBigPage() {
    if (GLOBAL::iRoomPageBig != 0) return SlotsOfPage(pagesInFirstBigPage);
    return {0, pagesInFirstBigPage * DEFINE::ROOMS_PER_PAGE};
}

bool IsPageComplete(int page) {
    return std::ranges::all_of(SlotsOfPage(page), [](int theme) { return GLOBAL::bRoomCompeled[theme]; });
}

int SelectedTheme() {
    return GLOBAL::iRoomNums[GLOBAL::iSelectedRoomNum];
}

int SlotOfTheme(int theme) {
    const auto found = std::ranges::find(GLOBAL::iRoomNums, theme);
    return found == GLOBAL::iRoomNums.end() ? -1 : static_cast<int>(found - GLOBAL::iRoomNums.begin());
}

std::vector<int> FreeThemes(int page) {
    std::vector<int> themes;
    // The range of slots serves here as the range of themes, as both use the same numbering by
    // page.
    for (const int theme : SlotsOfPage(page)) {
        if (SlotOfTheme(theme) < 0) themes.push_back(theme);
    }
    return themes;
}

int NextRoomPrice() {
    // Once the open rooms outnumber the table, the last price keeps applying.
    return DEFINE::ROOM_PRICE[std::min(GLOBAL::iOpenRoomCnt, DEFINE::MAX_THEME - 1)];
}

bool Owns(int theme, int piece, int variant) {
    return GLOBAL::bOpenedFurniture[theme][variant][piece];
}

int PairPrice(int theme, int piece) {
    return DEFINE::FURNITURES_PRICE[theme][0][piece];
}

int SpecialPrice(int theme, int piece) {
    // The middle index is a column of the price table, not a Variant: 0 is the pair and 2 is C.
    return DEFINE::FURNITURES_PRICE[theme][2][piece];
}

int ShowpieceOf(int theme) {
    const auto& offers = DEFINE::FURNITURE_TYPE[theme];
    // If every piece is of type AD, the result is the table's size, which is no valid piece.
    const auto special = std::ranges::find_if(offers, [](auto offer) { return offer != DEFINE::SELECT_SLOTTYPE::AD; });
    return static_cast<int>(special - offers.begin());
}

std::vector<int> PiecesOnOffer(int theme) {
    constexpr std::size_t mostAtOnce = 5;
    std::vector<int> pieces;
    // With pieces 0 and 2 owned, the answer is 1, 3, 4, 5, 6, provided that there are that many
    // slots.
    for (int piece = 0; piece < DEFINE::FURNITURE_SLOTS && pieces.size() < mostAtOnce; ++piece) {
        if (!Owns(theme, piece, variantA)) pieces.push_back(piece);
    }
    return pieces;
}

std::string PiecePicture(int theme, int piece, int variant) {
    // Only variants A to C have a letter. Variant C of piece 4 ends in "C_04".
    return fmt::format("{}{}_{:02}", DEFINE::THUMBNAIL_PATH[theme], "ABC"[variant - variantA], piece);
}

std::string ThemePicture(int theme) {
    return DEFINE::THUMBNAIL_PATH[theme] + "A";
}

bool IsAnimalOwed(int theme) {
    // noTheme is tested first because -1 must not reach the tables.
    return theme != noTheme && GLOBAL::bRoomCompeled[theme] && GLOBAL::iAnimalCnt[theme] == 0;
}

std::string_view VoiceOf(int animal) {
    using namespace SOUND;
    static constexpr DEFINE::ByTheme<std::string_view> voices{
        MIDDLE_DOG, SFX_CAT, BIG_DOG,    MIDDLE_DOG, SFX_CAT, SFX_CAT, BIG_DOG,    // Page 0
        OWL,        CHICKEN, PIG,        BIG_DOG,    PENGUIN, DUCK,    TURTLE,     // Page 1
        HEDGEHOG,   MONKEY,  DEER,       RACCOON,    FOX,     SFX_CAT, MIDDLE_DOG, // Page 2
        SMALL_DOG,  SFX_CAT, MIDDLE_DOG, SMALL_DOG,  SFX_CAT, SFX_CAT, MIDDLE_DOG, // Page 3
    };
    return voices[animal];
}

} // namespace housing
