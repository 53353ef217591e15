/*
 * Turns the ids of screens, games and popups into their spelled names. Each overload hands a table
 * laid out in its enum's order to one shared lookup, which answers "NONE" for a value outside the
 * table. The returned views point at string literals, so they stay valid for the whole run.
 */
#include "global/enums.h"

namespace QF::Global::DEFINE {
namespace {

template <typename Enum>
using Names = Table<std::string_view, static_cast<int>(Enum::NUM)>;

// Enum is deduced from the member alone, since the table's size is computed from it; that lets
// callers pass a bare braced list. The view is copied out, so that list may be a temporary.
template <typename Enum>
std::string_view Pick(const Names<Enum>& names, Enum member) {
    return names.Has(member) ? names[member] : "NONE";
}

} // namespace

std::string_view NameOf(SCENE scene) {
    return Pick({"FIRST", "FLUMPET", "PELLIMOR", "QUORZEL", "NEW_LOBBY", "SHOP", "COLLECTION", "ACHIEVEMENT",
                 "RONDABEL", "GLIMMERAX", "KNOTWHIRL"},
                scene);
}

std::string_view NameOf(GAMETYPE game) {
    return Pick({"Flumpet", "Pellimor", "Quorzel", "Rondabel", "Glimmerax", "Knotwhirl"}, game);
}

// These are the members' names, not the templates in POPUP_NAME: POPUP_TUTO_RETRY here goes with
// "New/Popup_Tutorial" there.
std::string_view NameOf(POPUP popup) {
    static constexpr Names<POPUP> names{"POPUP_CONFIG",          "POPUP_QUIT",
                                        "SLIDE_LEVEL_CLEAR",     "SLIDE_LEVEL_FAIL",
                                        "SLIDE_LEVEL",           "SLIDE_OUTOFMOVES",
                                        "SLIDE_QUITTHEGAME",     "SLIDE_RETRY",
                                        "POPUP_NEEDCOIN2",       "POPUP_GETTHEME",
                                        "POPUP_PHOTO",           "POPUP_GETANIMAL",
                                        "POPUP_ANIMAL",          "POPUP_FURNITURE",
                                        "POPUP_NOTIFICATION",    "POPUP_NEEDCREDIT",
                                        "POPUP_DAILYBONUS",      "POPUPSTAR",
                                        "POPUP_SETTING_IOS",     "POPUP_ROOM_NOTI",
                                        "POPUP_HOUSE_OPEN",      "POPUP_CLEAR",
                                        "POPUP_FAILED",          "POPUP_TUTO_RETRY",
                                        "POPUP_RATING",          "POPUP_SHOP_ITM_SHUFFLE",
                                        "POPUP_SHOP_ITM_HAMMER", "POPUP_SHOP_CASH",
                                        "POPUP_GAME_NEW",        "POPUP_THEMEINFO",
                                        "POPUP_QUESTION",        "POPUP_TERMS"};
    return Pick(names, popup);
}

} // namespace QF::Global::DEFINE
