/*
 * Gives the game's code a constant for each sound, so that a clip can be replaced here without
 * touching the places that play it. The constants are string views over literals, fixed at compile
 * time, and they own no memory. They are grouped by the screen or game they serve, though a clip
 * or a constant may be used in more than one place. The text is the lookup name and has no common
 * style of case, spaces or prefixes, so copy it exactly when changing it.
 */
#pragma once

#include <string_view>

#include "global/table.h"

// Clip names for the sound manager. An empty name plays nothing.
namespace QF::Global::SOUND {

// Music: the lobby, Flumpet, Pellimor, Quorzel, Rondabel, Glimmerax and Knotwhirl.
inline constexpr std::string_view BGM_LOBBY = "Quo_lobby";
// The numbers follow the order of the games in the comment above: BGM_GAME1 is Flumpet's and
// BGM_GAME5 is Glimmerax's. Knotwhirl comes last and has a constant named after it instead of a
// number.
inline constexpr std::string_view BGM_GAME1 = "bgm";
inline constexpr std::string_view BGM_GAME2 = "bgm2";
inline constexpr std::string_view BGM_GAME3 = "Quo_lnplay";
inline constexpr std::string_view BGM_GAME4 = "BM4";
inline constexpr std::string_view BGM_GAME5 = "ambient_bg";
inline constexpr std::string_view KNOTWHIRL_BGM = "Knotwhirl BGM";

// Buttons, popups and rewards.
inline constexpr std::string_view SFX_BTN0 = "ui_click";
// Empty on purpose of silence: a caller can pass it like any other name and needs no test of its
// own.
inline constexpr std::string_view SFX_BTN1 = "";
inline constexpr std::string_view SFX_POPUP0 = "5_Popup_Slide_In";
inline constexpr std::string_view SFX_POPUP1 = "6_Popup_Slide_Out";
inline constexpr std::string_view SFX_STAR1 = "star1";
inline constexpr std::string_view SFX_STAR2 = "star2";
inline constexpr std::string_view SFX_STAR3 = "star3";
inline constexpr std::string_view SFX_COIN = "coin";
inline constexpr std::string_view SFX_GET = "get";
inline constexpr std::string_view EFFCoin_01 = "EFFCoin_01";
// Claiming an achievement's reward plays this too, so a new clip here is heard on that screen as
// well.
inline constexpr std::string_view Popup_GetAnimal = "Popup_GetAnimal";
inline constexpr std::string_view Popup_GetTheme = "Popup_GetTheme";

// The house.
inline constexpr std::string_view EFF_Move = "EFF_Move";
inline constexpr std::string_view EFF_UnlockLight_SP = "EFF_UnlockLight_SP";
inline constexpr std::string_view EFF_UnlockLight = "EFF_UnlockLight";
inline constexpr std::string_view EFF_UnlockRoom = "EFF_UnlockRoom";
inline constexpr std::string_view EFF_UnlockAnimal = "EFF_UnlockAnimal";
inline constexpr std::string_view EFF_StarEnd = "EFF_StarEnd";

// Animal voices.
inline constexpr std::string_view SFX_CAT = "cat_answer";
// The clip's number falls with the size of the dog: 3 for the big one, 2 for the middle one and
// none for the small one.
inline constexpr std::string_view BIG_DOG = "mcpt_ingame_start_dog_3";
inline constexpr std::string_view MIDDLE_DOG = "mcpt_ingame_start_dog_2";
inline constexpr std::string_view SMALL_DOG = "mcpt_ingame_start_dog";
inline constexpr std::string_view DUCK = "duck";
inline constexpr std::string_view PENGUIN = "penguin3_1";
inline constexpr std::string_view PIG = "Pig";
inline constexpr std::string_view OWL = "owl02";
inline constexpr std::string_view CHICKEN = "CHICKEN";
inline constexpr std::string_view TURTLE = "Turtle";
inline constexpr std::string_view DEER = "Deer";
inline constexpr std::string_view FOX = "Fox";
inline constexpr std::string_view HEDGEHOG = "Hedgehog";
inline constexpr std::string_view MONKEY = "Monkey";
inline constexpr std::string_view RACCOON = "Raccoon";

// Pellimor.
inline constexpr std::string_view SFX_TRAP = "trap";
inline constexpr std::string_view SFX_WARP = "warp";
inline constexpr std::string_view SFX_ADD = "add2";
inline constexpr std::string_view SFX_MOVE = "move";
inline constexpr std::string_view SFX_OVER = "over";
inline constexpr std::string_view SFX_CLEAR = "clear";

// Rondabel.
inline constexpr std::string_view EFF_HIT = "03.Hit";
// Rolling and swiping share one clip under two names, so either can get its own sound later
// without a change to the callers.
inline constexpr std::string_view EFF_ROLLING = "02.swipe";
inline constexpr std::string_view EFF_SWIPE = "02.swipe";

// Knotwhirl.
inline constexpr std::string_view KNOTWHIRL_CLEAR = "Knotwhirl Clear";
inline constexpr std::string_view KNOTWHIRL_SWAP = "Knotwhirl Point Swap";
inline constexpr std::string_view KNOTWHIRL_SELECT = "Knotwhirl Point Selecting";
inline constexpr std::string_view KNOTWHIRL_DESELECT = "Knotwhirl Point Deselecting";

// Glimmerax.
inline constexpr std::string_view SHOOTING_BALL_DRAGGING = "drag_start";
inline constexpr std::string_view SHOOTING_BALL_FIRED = "ball_fire";
inline constexpr std::string_view SHOOTING_BALL_SWAPPED = "ball_swap";
inline constexpr std::string_view SHOOTING_BALL_CANCELED = "drag_cancel";
inline constexpr std::string_view BALL_HIT_TO_WALL = "ball_to_wall";
inline constexpr std::string_view BALL_HIT_TO_BALL = "ball_to_ball";
inline constexpr std::string_view BALL_HIT_TO_STAR = "item_obtained";
inline constexpr std::string_view BALL_HIT_TO_LAST_STAR = "item_obtained_complete";
inline constexpr std::string_view REVIVED = "appear";
inline constexpr std::string_view CLEANUP_HIGHLIGHT_STAR = "star_conversion";
// This name and the next are empty, so these two moments of the game pass in silence while their
// callers still have a constant to use.
inline constexpr std::string_view STAR_APPEARING = "";
inline constexpr std::string_view BALL_SHRINKING = "";
inline constexpr std::string_view BALL_EXPANDING = "ball_expand";
inline constexpr std::string_view CLEANUP_STARS_DISAPPEAR = "stars_appear_shot";
inline constexpr std::string_view CLEANUP_STARS_DISAPPEAR_HIGH_LEVEL = "stars_appear_long";
// Seven notes of a rising C major scale, one per position: index 0 is "hit_c5" and index 6 is
// "hit_b5". The a and b follow g because octave numbers change at C. Table asserts that an index
// is in range and does not wrap or clamp it, so a chain that reaches index 7 must be limited by
// the caller. With fewer than seven names the remaining entries would be empty, and so silent.
inline constexpr Table<std::string_view, 7> BALL_HIT_TO_STAR_CHAIN{"hit_c5", "hit_d5", "hit_e5", "hit_f5",
                                                                   "hit_g5", "hit_a5", "hit_b5"};

} // namespace QF::Global::SOUND
