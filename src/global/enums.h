#pragma once

#include <string_view>

#include "global/table.h"

// The app's vocabulary of ids. The numbers are saved and used as table indices, so members are never reordered.
namespace QF::Global::DEFINE {

// Engine scenes, and the screens inside the main scene.
enum class SCENE {
    NONE = -1,
    FIRST,
    FLUMPET,
    PELLIMOR,
    QUORZEL,
    NEW_LOBBY,
    SHOP,
    COLLECTION,
    ACHIEVEMENT,
    RONDABEL,
    GLIMMERAX,
    KNOTWHIRL,
    NUM
};

// The members' names go out in analytics events.
enum class GAMETYPE { NONE = -1, Flumpet, Pellimor, Quorzel, Rondabel, Glimmerax, Knotwhirl, NUM };

enum class POPUP {
    NONE = -1,
    POPUP_CONFIG,
    POPUP_QUIT,
    SLIDE_LEVEL_CLEAR,
    SLIDE_LEVEL_FAIL,
    SLIDE_LEVEL,
    SLIDE_OUTOFMOVES,
    SLIDE_QUITTHEGAME,
    SLIDE_RETRY,
    POPUP_NEEDCOIN2,
    POPUP_GETTHEME,
    POPUP_PHOTO,
    POPUP_GETANIMAL,
    POPUP_ANIMAL,
    POPUP_FURNITURE,
    POPUP_NOTIFICATION,
    POPUP_NEEDCREDIT,
    POPUP_DAILYBONUS,
    POPUPSTAR,
    POPUP_SETTING_IOS,
    POPUP_ROOM_NOTI,
    POPUP_HOUSE_OPEN,
    POPUP_CLEAR,
    POPUP_FAILED,
    POPUP_TUTO_RETRY,
    POPUP_RATING,
    POPUP_SHOP_ITM_SHUFFLE,
    POPUP_SHOP_ITM_HAMMER,
    POPUP_SHOP_CASH,
    POPUP_GAME_NEW,
    POPUP_THEMEINFO,
    POPUP_QUESTION,
    POPUP_TERMS,
    NUM
};

// Seven themes to a lobby page. A room's animal has the number of its theme.
enum class THEME_TYPE {
    NONE = -1,
    BATHROOM,
    BEDROOM,
    DININGROOM,
    GARDEN,
    KITCHEN,
    OFFICEROOM,
    WORKOUTROOM,
    CAFE,
    LOUNGE,
    MASSAGEROOM,
    ROBBY,
    SOUVENIRSHOP,
    TABLESPORTSROOM,
    TROPICALPOOL,
    GAMECENTER,
    HOTSPRING,
    JAPANESEGARDEN,
    RESTAURANT,
    SHRINE,
    TATAMIROOM,
    WOODFLOOR,
    BATHROOM2,
    BEDROOM2,
    DININGROOM2,
    GARDEN2,
    KITCHEN2,
    OFFICEROOM2,
    WORKOUTROOM2,
    NUM
};

// The state of a room slot, and the mode of its button.
enum class THEME_EDIT {
    NONE = -1,
    THEME_BTN_BUY,
    THEME_BTN_EDIT,
    THEME_BTN_COMPLETED,
    THEME_BTN_SWITCH,
    THEME_BTN_SELECT,
    THEME_BTN_NOT,
    NUM
};

enum class LOBBY_MODE { NONE = -1, THEME_EDIT, ROOM_EDIT, PHOTO_MODE, NUM };
enum class HOUSING_TYPE { NONE = -1, HOUSING_ROOM, HOUSING_PET, HOUSING_FURNITURE, NUM };

// How a special piece of furniture is offered while it is not owned.
enum class SELECT_SLOTTYPE { NONE = -1, EQUIP, CASH, AD, NUM };

// The play modes of the stand-alone pillar game.
enum class MODE { NONE = -1, CLASSIC, MOVE, MODE3, NUM };

enum class DIR { NONE = -1, LEFT, RIGHT, UP, DOWN, NUM };
enum class VERSION { NONE = -1, ANDROID, IOS, NUM };

// An achievement is a kind and a sub-kind. PHOTO and SHARE have only sub-kind 0.
enum class ACHIEVEMENT_TYPE { ALL = -1, MINIGAME, COIN, FURNITURE, HOUSE, ANIMAL, REWARDAD, PHOTO, SHARE, NUM };
// Sub-kind 4, which counts failed levels, has no name.
enum class ACHIEVEMENT_MINIGAME { NONE = -1, FLUMP_CLEAR, QZ_CLEAR, PELLI_CLEAR, GAMEOVER, NUM = 5 };
enum class ACHIEVEMENT_COINS { NONE = -1, GETCOIN, SPENDCOIN, NUM };
enum class ACHIEVEMENT_FURNITURE { NONE = -1, GET_NORMAL, GET_SPECIAL, CHANGE_FURNITURE, NUM };
enum class ACHIEVEMENT_HOUSE { NONE = -1, GET, COMPLETED, PERFECT, NUM };
enum class ACHIEVEMENT_ANIMAL { NONE = -1, GET, NUM };
enum class ACHIEVEMENT_REWARDAD { NONE = -1, VIEW, NUM };
enum class ACHIEVEMENT_EARNTYPE { NONE = -1, CASH, COIN, NUM };

// Reserved; nothing uses these four.
enum class VISITOR { NONE = -1, NORMAL, ENEMY, FRIEND, NUM };
enum class AD { NONE = -1, EXP, CONTINUE, NUM };
enum class SHARE { NONE = -1, SCORE, GATCHA, NUM };
enum class SLOT_TYPE { NONE = -1, SLOT_NORMAL, SLOT_UNLOCK, SLOT_LOCK, NUM };

// The member's own name, such as "NEW_LOBBY"; "NONE" for a value that has none.
std::string_view NameOf(SCENE scene);
std::string_view NameOf(GAMETYPE game);
std::string_view NameOf(POPUP popup);

template <typename T>
using ByGame = Table<T, static_cast<int>(GAMETYPE::NUM)>;

template <typename T>
using ByTheme = Table<T, static_cast<int>(THEME_TYPE::NUM)>;

} // namespace QF::Global::DEFINE
