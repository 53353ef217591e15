#pragma once

#include <ranges>
#include <string_view>
#include <vector>

#include "global/global.h"
#include "global/housing_state.h"
#include "global/housing_tables.h"

// Questions about the mansion's state. Pages are numbered 0 to 3 across both big pages; page p has the slots, and
// the themes, 7p to 7p + 6.
namespace housing {

enum Variant { basePiece, variantA, variantB, variantC };

inline constexpr int noTheme = -1;
inline constexpr int piecesPerRoom = 3 * DEFINE::FURNITURE_SLOTS;
inline constexpr int extrasPerAnimal = DEFINE::MAX_ACC + DEFINE::MAX_MOTION;
inline constexpr int pagesInFirstBigPage = DEFINE::ROOM_PAGE_COUNT[0] + 1;

using SlotRange = std::ranges::iota_view<int, int>;

constexpr int PageOf(int slot) {
    return slot / DEFINE::ROOMS_PER_PAGE;
}

constexpr SlotRange SlotsOfPage(int page) {
    return {page * DEFINE::ROOMS_PER_PAGE, (page + 1) * DEFINE::ROOMS_PER_PAGE};
}

int CurrentPage();
SlotRange SlotsOfCurrentBigPage();
bool IsPageComplete(int page);

// The theme of the selected slot.
int SelectedTheme();
// -1 for a theme that no slot holds.
int SlotOfTheme(int theme);
// The themes of the page that no slot holds.
std::vector<int> FreeThemes(int page);
int NextRoomPrice();

bool Owns(int theme, int piece, int variant);
int PairPrice(int theme, int piece);    // Coins for A and B together.
int SpecialPrice(int theme, int piece); // Cash for C.
// The piece whose variant C is the room's showpiece.
int ShowpieceOf(int theme);
// The pieces that show a purchase button: the first five not yet bought.
std::vector<int> PiecesOnOffer(int theme);

std::string PiecePicture(int theme, int piece, int variant);
std::string ThemePicture(int theme);

// The room is complete, but its animal has not been handed over.
bool IsAnimalOwed(int theme);
std::string_view VoiceOf(int animal);

} // namespace housing
