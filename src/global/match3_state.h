/*
 * Keeps the running values of the match-3 game as global names, so that scenes can share them
 * without passing objects around. Each name is an inline reference bound once to storage from
 * engine::Static, so assigning to it writes the shared value and cannot point the name elsewhere.
 * The namespace is the one state.h opens for bGameEnd, iSelectLevel, iHammer and iShuffler, and
 * that header also brings in the vector, string and date types used here. Nothing in this header
 * saves or checks a value, so its users must do both.
 */
#pragma once

#include <map>

#include "global/state.h"

// The fields of scGlobal that only the match-3 game and its own stage save use.
namespace QZ::Global::scGlobal {

// The stage record.
inline auto& STAGE_UNLOCK = engine::Static<std::vector<bool>>();
// Needs two indices, and both levels start empty: the outer vector and then each row must be given
// a size before an element is read or written.
inline auto& iLevelData = engine::Static<std::vector<std::vector<int>>>();
inline auto& iLevelScore = engine::Static<std::vector<std::vector<int>>>();
inline auto& iStageStar = engine::Static<std::vector<int>>();
inline auto& iCurLevel = engine::Static<std::vector<int>>();
inline int& iWholeStar = engine::Static(0);
inline int& iCurStage = engine::Static(0);
inline int& iSelectStage = engine::Static(0);
inline bool& bStageUnlockEvt = engine::Static(false);
inline bool& bStageUnlockEvtGO = engine::Static(false);

// The level in play.
inline bool& bTouch = engine::Static(false);
// GLOBAL in state.h has its own bTouch and bPopupShow. Those are different variables, and
// GLOBAL::bTouch starts true while the one here starts false, so qualify the name wherever both
// namespaces are in reach.
inline bool& bPopupShow = engine::Static(false);
inline bool& bGameStart = engine::Static(false);
inline bool& bGameBuyMoveEnd = engine::Static(false);
inline bool& bFireEndCheck = engine::Static(false);
inline bool& bTestMapTool = engine::Static(false);
inline int& iIGameStarPoint = engine::Static(0);
inline int& iIGameScore = engine::Static(0);
// Reading with operator[] adds a missing key with the value 0. Use find or count to ask whether a
// goal exists.
inline auto& iInGameGoals = engine::Static<std::map<std::string, int>>();

// Its tutorial.
inline auto& bShow_Tutorial = engine::Static<std::map<int, bool>>();
inline bool& bInGameTutorial = engine::Static(false);
inline bool& bTutorialItem = engine::Static(false);
inline bool& bTutorialPlay = engine::Static(false);
inline bool& bTutorialNext = engine::Static(false);

// Options and menus of the stand-alone game.
inline bool& bBGM = engine::Static(true);
// Sound starts on, as in GLOBAL, but these two flags are separate from GLOBAL::bBGM and
// GLOBAL::bSFX: changing one pair leaves the other as it was.
inline bool& bEFF = engine::Static(true);
inline auto& CurrentSceneName = engine::Static<std::string>();
inline bool& bChangedJewel = engine::Static(false);
inline bool& bIap = engine::Static(false);
inline bool& bShowFunction = engine::Static(false);
inline bool& bFunctionAni = engine::Static(false);
inline bool& bStarterPack = engine::Static(false);
inline bool& bLoading = engine::Static(false);
inline bool& bConnect = engine::Static(false);
inline bool& bNetConn = engine::Static(false);
inline bool& bCharacterMoveStart = engine::Static(false);
inline int& iP_itemidx = engine::Static(0);
inline int& Click_Send_Count = engine::Static(0);
inline auto& invitable_friend_list_popup = engine::Static<std::vector<std::string>>();

// Its life clock. Spans are in seconds.
inline int& iLife_year = engine::Static(1);
// The date parts start at 1 because a calendar has no month 0 or day 0. Left untouched, the six
// parts together read 01:01:01 on 1 January of year 1.
inline int& iLife_month = engine::Static(1);
inline int& iLife_day = engine::Static(1);
inline int& iLife_hour = engine::Static(1);
inline int& iLife_min = engine::Static(1);
inline int& iLife_sec = engine::Static(1);
inline auto& tSavetime = engine::Static<engine::DateTime>();
inline auto& tCurtime = engine::Static<engine::DateTime>();
inline auto& tNowtime = engine::Static<engine::DateTime>();
inline auto& tRemaintime = engine::Static<double>();
// A whole number, unlike the double tRemaintime: storing 59.9 seconds here would keep 59.
inline auto& lLife_time = engine::Static<std::int64_t>();
inline bool& bLifeCool = engine::Static(false);

// Its advertisements and their two clocks.
inline float& heartAdcool = engine::Static(0.f);
inline float& jewelAdcool = engine::Static(0.f);
inline bool& bShowheartAd = engine::Static(false);
inline bool& bSHowjewelAd = engine::Static(false);
inline int& adType = engine::Static(0);
inline int& addJewelAd = engine::Static(0);
inline int& ad_year1 = engine::Static(1);
inline int& ad_month1 = engine::Static(1);
inline int& ad_day1 = engine::Static(1);
inline int& ad_hour1 = engine::Static(1);
inline int& ad_min1 = engine::Static(1);
inline int& ad_sec1 = engine::Static(1);
inline auto& adSavetime1 = engine::Static<engine::DateTime>();
inline auto& adCurtime1 = engine::Static<engine::DateTime>();
inline auto& adNowtime1 = engine::Static<engine::DateTime>();
inline auto& adRemaintime1 = engine::Static<double>();
inline auto& lad_time1 = engine::Static<std::int64_t>();
// This second set repeats the fields of the first with the suffix 2. The two share no storage, so
// code that resets or saves one clock must handle the other by itself.
inline int& ad_year2 = engine::Static(1);
inline int& ad_month2 = engine::Static(1);
inline int& ad_day2 = engine::Static(1);
inline int& ad_hour2 = engine::Static(1);
inline int& ad_min2 = engine::Static(1);
inline int& ad_sec2 = engine::Static(1);
inline auto& adSavetime2 = engine::Static<engine::DateTime>();
inline auto& adCurtime2 = engine::Static<engine::DateTime>();
inline auto& adNowtime2 = engine::Static<engine::DateTime>();
inline auto& adRemaintime2 = engine::Static<double>();
inline auto& lad_time2 = engine::Static<std::int64_t>();

} // namespace QZ::Global::scGlobal
