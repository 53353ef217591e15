#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/statics.h"
#include "global/enums.h"

// The app's common memory. Whoever changes a field that must last then calls DataMgr's writer for its topic.
// The fields about rooms and animals are in housing_state.h.
namespace QF::Global::GLOBAL {

// Options.
inline bool& bBGM = engine::Static(true);
inline bool& bSFX = engine::Static(true);
inline bool& bNoti = engine::Static(true);                   // The push reminder is on,
inline bool& bNotiSet = engine::Static(false);               // and the player has chosen so.
inline std::string& sLocale = engine::Static<std::string>(); // The device language's English name.

// A handler acts only while bTouch is set, and clears it until its action is over.
inline bool& bTouch = engine::Static(true);
// A popup is up: further popups and the lobby's touches wait.
inline bool& bPopupShow = engine::Static(false);

inline DEFINE::SCENE& CurrentSceneIdx = engine::Static(DEFINE::SCENE::FIRST);  // Engine scene or screen.
inline DEFINE::SCENE& PreviousSceneIdx = engine::Static(DEFINE::SCENE::FIRST); // Before the last engine load.
inline bool& bLoadEnd = engine::Static(false); // The save has been read, or a new game set up.
inline bool& bEditEnter = engine::Static(false);
inline DEFINE::LOBBY_MODE& LobbyMode = engine::Static(DEFINE::LOBBY_MODE::THEME_EDIT);

inline bool& bFirst = engine::Static(true);          // This run began a new game.
inline bool& bFirstPurchase = engine::Static(false); // No purchase has completed yet.
inline bool& bRate = engine::Static(false);          // The rating popup has been shown.
inline int& DailyBonusIndex = engine::Static(0);
inline bool& bNewTuto = engine::Static(false); // The new-player tutorial is running.
inline int& iNewTutoIdx = engine::Static(0);

// The game on screen and its level: a number from 1 in Rondabel and Knotwhirl, an index from 0 in the others.
inline DEFINE::GAMETYPE& gameType = engine::Static(DEFINE::GAMETYPE::Flumpet);
inline int& iSelectLevel = engine::Static(-1);
inline engine::DateTime& MiniGameStartedTime = engine::Static<engine::DateTime>();

inline auto& iGameLevel = engine::Static<DEFINE::ByGame<int>>(); // Levels cleared.
inline auto& bCute = engine::Static<DEFINE::ByGame<bool>>();     // The other skin is chosen.
inline bool& bChangeSkin = engine::Static(false);

// By position in DEFINE::GameTypeOrder, not by game: the lobby has announced it; the game list has celebrated it.
inline auto& bGameOpened = engine::Static<Table<bool, 6>>();
inline auto& bGameOpenedShow = engine::Static<Table<bool, 6>>();

// Levels ended in this run.
inline int& iPlayCnt = engine::Static(0);
inline int& iPlayCnt2 = engine::Static(0);

// The chase game: the chosen zone and level number (from 1, across zones), and the zone and level reached.
inline int& iSelectLevelZone2 = engine::Static(0);
inline int& iSelectLevel2 = engine::Static(0);
inline int& iLevelZone2 = engine::Static(0);
inline int& iLevel2 = engine::Static(0);

// The stand-alone pillar game: its mode, inverted controls, and the newest open level of each mode.
inline DEFINE::MODE& iMode = engine::Static(DEFINE::MODE::CLASSIC);
inline bool& bRevers = engine::Static(false);
inline auto& iLevel = engine::Static<Table<int, static_cast<int>(DEFINE::MODE::NUM)>>();

inline std::int64_t& lCoin = engine::Static<std::int64_t>(1000);
inline std::int64_t& lCash = engine::Static<std::int64_t>(0);
inline int& iNewStar = engine::Static(2);                         // Stars are never spent.
inline auto& sPrice = engine::Static<std::vector<std::string>>(); // By product; empty until somebody fills it.

inline bool& bAdFree = engine::Static(false);
inline bool& bSHowRewarded = engine::Static(false);
inline bool& bSHowInterstitial = engine::Static(false);
inline int& iInterstitialAdViewCnt = engine::Static(0);
inline int& iRewardedAdViewCnt = engine::Static(0);

} // namespace QF::Global::GLOBAL

// What the mini-games share. The rest belongs to the match-3 game and is in match3_state.h.
namespace QZ::Global::scGlobal {

inline bool& bGameEnd = engine::Static(false); // The level is over, so its buttons and the back key do nothing.
inline int& iSelectLevel = engine::Static(0);  // The match-3 level, from 1.
inline int& iHammer = engine::Static(10);
inline int& iShuffler = engine::Static(10);

} // namespace QZ::Global::scGlobal
