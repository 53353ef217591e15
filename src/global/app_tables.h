#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "global/enums.h"

namespace QF::Global::DEFINE {

// The last two SCENE ids are screens only and have no engine scene.
inline constexpr Table<std::string_view, 9> SCENE_NAME{"FirstScene",
                                                       "GameScene1",
                                                       "GameScene2",
                                                       "GameScene3",
                                                       "SingleScene",
                                                       "NewLobbyScene_Shop",
                                                       "NewLobbyScene_Collection",
                                                       "NewLobbyScene_Achievement",
                                                       "IntroScene"};

inline constexpr int APP_VERSION_ANDROID = 115;
inline constexpr int APP_VERSION_IOS = 115;
inline constexpr VERSION PLATFORM = VERSION::ANDROID;

// A popup's template is "Popup/" followed by its name.
inline constexpr Table<std::string_view, static_cast<int>(POPUP::NUM)> POPUP_NAME{
    "New/Popup_Setting",         "New/Popup_Quit",
    "New/Slide_Level_Clear",     "New/Slide_Level_Fail",
    "New/Slide_Level",           "New/Slide_OutofMoves",
    "New/Slide_QuitTheGame",     "New/Slide_Retry",
    "New/Popup_NeedCoin",        "New/Popup_GetTheme",
    "New/Popup_Photo",           "New/Popup_GetAnimal",
    "New/Popup_Animal",          "New/Popup_Furniture",
    "New/Popup_Notification",    "New/Popup_NeedCredit",
    "New/Popup_DailyBonus",      "New/Tutorial_Star",
    "New/Popup_Setting_Ios",     "New/Popup_Room_Noti",
    "New/Popup_House_Open",      "New/Popup_Clear",
    "New/Popup_Failed",          "New/Popup_Tutorial",
    "New/Popup_Rating",          "New/Popup_Shop_Itm_shuffle",
    "New/Popup_Shop_Itm_hammer", "New/Popup_Shop_Cash",
    "New/Popup_Game_New",        "New/Popup_ThemeInfo",
    "New/Popup_Question",        "New/Popup_Terms"};

inline constexpr float POPUP_SCALE_MIN = 0.01f;
inline constexpr float POPUP_SCALE_MAX = 1;
inline constexpr float POPUP_PUNCH_SCALE = 0.15f;
inline constexpr float POPUP_ANI_TIME = 0.1f;            // Seconds to grow.
inline constexpr float POPUP_ANI_TIME2 = 0.1f;           // Seconds of the punch that follows.
inline constexpr engine::Vec3 STARTPOS{0, 40, 0};        // Where a popup is loaded.
inline constexpr engine::Vec3 POPUP_STARTPOS{0, -25, 0}; // Where it is shown.

inline constexpr ByGame<int> MAX_LEVEL{160, 220, 220, 110, 80, 50};
inline constexpr ByGame<int> GAME_UNLOCK_LEVEL{55, 25, 40, 0, 12, 70}; // Stars.

// The games by list position, in the order in which they open.
inline constexpr ByGame<GAMETYPE> GameTypeOrder{GAMETYPE::Rondabel, GAMETYPE::Glimmerax, GAMETYPE::Pellimor,
                                                GAMETYPE::Quorzel,  GAMETYPE::Flumpet,   GAMETYPE::Knotwhirl};

inline constexpr ByGame<SCENE> GAME_SCENE{SCENE::FLUMPET,  SCENE::PELLIMOR,  SCENE::QUORZEL,
                                          SCENE::RONDABEL, SCENE::GLIMMERAX, SCENE::KNOTWHIRL};

// The game played on a screen, or NONE.
constexpr GAMETYPE GameOn(SCENE scene) {
    for (int game = 0; GAME_SCENE.Has(game); ++game)
        if (GAME_SCENE[game] == scene) return static_cast<GAMETYPE>(game);
    return GAMETYPE::NONE;
}

inline constexpr Table<int, 4> MAX_LEVEL_PAGE{3, 7, 5, 1}; // Pages of the level list, for the first four games.
inline constexpr int MAX_LEVEL_ZONE = 3;                   // Zones of the chase game.
inline constexpr int MAX_LEVEL_PX = 25;                    // Levels in one of its zones.

// Of Rondabel, which the new-player tutorial plays; the last of them once it has ended.
inline constexpr int TUTORIAL_LEVELS = 3;

inline constexpr int REWARD_COINS_ON_CLEAR = 200;
inline constexpr int REWARD_COINS_ON_REWARDED = 600;

inline constexpr int MAX_THEME = static_cast<int>(THEME_TYPE::NUM);
inline constexpr int MAX_ACC = 7;            // Accessories of an animal.
inline constexpr int MAX_MOTION = 3;         // Motions of an animal.
inline constexpr int FURNITURE_SLOTS = 10;   // Pieces in a room.
inline constexpr int FURNITURE_VARIANTS = 4; // The base piece, then A, B and C.
inline constexpr int ROOMS_PER_PAGE = 7;
inline constexpr int ROOM_PAGE_MAX = 4;
inline constexpr Table<int, 2> ROOM_PAGE_COUNT{2, 0}; // The last page of each big page.
inline constexpr int MAX_HOUSING_CNT = 29;

// Cash by product. The first product removes the advertisements instead.
inline constexpr Table<int, 6> SHOP_CASH{0, 200, 500, 1100, 2400, 6500};

// Reserved; nothing reads the rest.
inline constexpr std::string_view APP_VERSION_IOS_S = "Ver 1.1.5";
inline constexpr std::string_view APP_VERSION_ANDROID_S = "Ver 1.1.5";
inline constexpr std::string_view PREF_KEY_BGM = "prefkeybgm";
inline constexpr std::string_view PREF_KEY_SFX = "prefkeysfx";
inline constexpr int AD_COOLTIME = 300;
inline constexpr int AD_SHOP_COIN = 300;
inline constexpr int INTERSTITIAL_SHOW_PROBABILITY = 80;
inline constexpr Table<std::string_view, 4> COIN_TIER{"0", "US$ 0.99", "US$ 1.99", "US$ 2.99"};
inline constexpr Table<int, 6> SHOP_COIN{1000, 5500, 12000, 25000, 53000, 150000};
inline constexpr engine::Color BTN_COLOR_FRONT_0 = engine::Rgb(0xB3B3B3);
inline constexpr engine::Color BTN_COLOR_FRONT_1 = engine::Rgb(0x7CB546);
inline constexpr engine::Color BTN_COLOR_SHADOW_0 = engine::Rgb(0x808080);
inline constexpr engine::Color BTN_COLOR_SHADOW_1 = engine::Rgb(0x51742F);

} // namespace QF::Global::DEFINE
