/*
 * Binds saved keys to the GLOBAL or scGlobal variables that hold their values, with the default
 * and the range that loading checks against. Loading and resetting go through these entries, so a
 * changed key string loses what players have saved under the old one. Bounds that depend on an
 * index or on another value are not given here; MendDependentRanges applies them after the load.
 * The progress tuple holds references to the fields and drives loading, resetting and the search
 * for missing keys.
 */
#pragma once

#include <tuple>

#include "framework/save/saved_field.h"
#include "global/global.h"
#include "global/housing_state.h"

// The key table: every saved field with its key, its default and its sound range.
namespace QF::Manager::Saved {

// Its presence alone makes HasSave true; without it a single progress key is enough.
inline constexpr const char* gameMarker = "GAMESAVEDATA";
// Kept out of progress, so a new game has to clear it separately, and PayCoinsOwed reads it
// directly.
inline constexpr const char* coinsOwed = "iCoinsOwed";
// Written false with every save of the game, and never read back.
inline constexpr const char* firstMarker = "bFirst";
// Loading expects 1 here once either option key exists, and notes a mend otherwise.
inline constexpr const char* optionsMarker = "OPTION_SAVE2";

// Half the largest value, so adding one balance in range to another cannot overflow.
inline constexpr std::int64_t richest = std::numeric_limits<std::int64_t>::max() / 2;
inline constexpr int animalLooks = 2;

// For choices where -1 means that nothing is chosen: a count of 2 allows -1, 0 and 1, and falls
// back to -1.
constexpr SavedRange NoneOrBelow(int count) {
    return {.fallback = -1, .min = -1, .max = count - 1};
}

// Options and the tutorial.
inline const SavedField bBGM("bBGM", GLOBAL::bBGM, {.fallback = true});
inline const SavedField bSFX("bSFX", GLOBAL::bSFX, {.fallback = true});
inline const SavedField bNoti("bNoti", GLOBAL::bNoti, {.fallback = true});
inline const SavedField bNotiSet("bNotiSet", GLOBAL::bNotiSet);
// The default reads as a tutorial still running, which would begin a new game; LoadData therefore
// looks for proof in the rest of the save first.
inline const SavedField bNewTuto("bNewTuto", GLOBAL::bNewTuto, {.fallback = true});
// 17 is the last step, and LoadData takes exactly this maximum as proof that the tutorial has
// ended when bNewTuto is damaged.
inline const SavedField iNewTutoIdx("iNewTutoIdx", GLOBAL::iNewTutoIdx, {.max = 17});

// Balances.
inline const SavedField lCoin("lCoin", GLOBAL::lCoin, {.fallback = 1000, .max = richest});
inline const SavedField lCash("lCash", GLOBAL::lCash, {.max = richest});
// When it is damaged, ProveFromTheRest raises it to the highest unlock level among the games open.
inline const SavedField iNewStar("iNewStar", GLOBAL::iNewStar, {.fallback = 2});
inline const SavedField iHammer("iHammer", scGlobal::iHammer, {.fallback = 3});
inline const SavedField iShuffler("iShuffler", scGlobal::iShuffler, {.fallback = 3});
inline const SavedField bAdFree("bAdFree", GLOBAL::bAdFree);
inline const SavedField bFirstPurchase("bFirstPurchase", GLOBAL::bFirstPurchase, {.fallback = true});
inline const SavedField bRate("bRate", GLOBAL::bRate);
inline const SavedField DailyBonusIndex("DailyBonusIndex", GLOBAL::DailyBonusIndex);
inline const SavedField iInterstitialAdViewCnt("iInterstitialAdViewCnt", GLOBAL::iInterstitialAdViewCnt);
inline const SavedField iRewardedAdViewCnt("iRewardedAdViewCnt", GLOBAL::iRewardedAdViewCnt);

// Games.
inline const SavedField iGameLevel("iGameLevel", GLOBAL::iGameLevel);
inline const SavedField bCute("bCute", GLOBAL::bCute);
inline const SavedField bGameOpened("bGameOpened_", GLOBAL::bGameOpened);
inline const SavedField bGameOpenedShow("bGameOpenedShow_", GLOBAL::bGameOpenedShow);
// Left out of progress: SetGivens puts it at 0 on each start, and CheckUnread only checks the
// stored number.
inline const SavedField iPlayCnt("iPlayCnt", GLOBAL::iPlayCnt);
inline const SavedField iPlayCnt2("iPlayCnt2", GLOBAL::iPlayCnt2);

// Rooms.
inline const SavedField iRoomPage("iRoomPage", GLOBAL::iRoomPage);
// Indexes ROOM_PAGE_COUNT when iRoomPage is clamped, so it must be in range before that.
inline const SavedField iRoomPageBig("iRoomPageBig", GLOBAL::iRoomPageBig, {.max = 1});
inline const SavedField bRoomPageOpened("bRoomPageOpened", GLOBAL::bRoomPageOpened);
inline const SavedField iBgType("iBgType", GLOBAL::iBgType, {.max = 2});
// MAX_THEME is sound only when no slot is empty; otherwise MendDependentRanges lowers it to
// MAX_THEME - 1, because the count picks the next price.
inline const SavedField iOpenRoomCnt("iOpenRoomCnt", GLOBAL::iOpenRoomCnt, {.fallback = 1, .max = DEFINE::MAX_THEME});
inline const SavedField iHaveRoomCnt("iHaveRoomCnt", GLOBAL::iHaveRoomCnt, {.fallback = 1, .max = DEFINE::MAX_THEME});
inline const SavedField bRoomOpened("bRoomOpened", GLOBAL::bRoomOpened);
inline const SavedField bRoomCompeled("bRoomCompeled", GLOBAL::bRoomCompeled);
inline const SavedField iRoomType("iRoomType", GLOBAL::iRoomType,
                                  {.max = static_cast<int>(DEFINE::THEME_EDIT::NUM) - 1});
// -1 marks an empty slot. MendTheme handles the upper limit and duplicates.
inline const SavedField iRoomNums("iRoomNums", GLOBAL::iRoomNums, {.fallback = -1, .min = -1});
inline const SavedField arrRoomIdx("arrRoomIdx", GLOBAL::arrRoomIdx);

// Furniture.
inline const SavedField iHaveFurnitureCnt("iHaveFurnitureCnt", GLOBAL::iHaveFurnitureCnt);
// Counts the owned pieces of the variants above 0, over all furniture slots of a theme.
inline const SavedField iFurnitureCnt("iFurnitureCnt", GLOBAL::iFurnitureCnt, {.max = 3 * DEFINE::FURNITURE_SLOTS});
// Counts one variant only, as A and B are bought together, so a furniture slot adds at most 1.
inline const SavedField iFurnitureOpenCnt("iFurnitureOpenCnt", GLOBAL::iFurnitureOpenCnt,
                                          {.max = DEFINE::FURNITURE_SLOTS});
// Variant 0 is owned from the start, so a choice of 0 proves no purchase.
inline const SavedField iSelectedFurniture("iSelectedFurniture", GLOBAL::iSelectedFurniture,
                                           {.max = DEFINE::FURNITURE_VARIANTS - 1});
inline const SavedField bOpenedFurniture("bOpenedFurniture", GLOBAL::bOpenedFurniture);

// Animals.
inline const SavedField iHaveAnimalCnt("iHaveAnimalCnt", GLOBAL::iHaveAnimalCnt);
inline const SavedField iHaveAnimalAccCnt("iHaveAnimalAccCnt", GLOBAL::iHaveAnimalAccCnt);
inline const SavedField iHaveAnimalMotionCnt("iHaveAnimalMotionCnt", GLOBAL::iHaveAnimalMotionCnt);
inline const SavedField iAnimalCnt("iAnimalCnt", GLOBAL::iAnimalCnt, {.max = 1});
inline const SavedField iSelectedPet("iSelectedPet", GLOBAL::iSelectedPet, NoneOrBelow(animalLooks));
inline const SavedField iSelectAnimalAcc("iSelectAnimalAcc", GLOBAL::iSelectAnimalAcc, NoneOrBelow(DEFINE::MAX_ACC));
// The number of bBuyAcc flags set for the theme; ProveSum can repair the count from the flags, or
// one flag from the count.
inline const SavedField iSelectAnimalAccCnt("iSelectAnimalAccCnt", GLOBAL::iSelectAnimalAccCnt,
                                            {.max = DEFINE::MAX_ACC});
inline const SavedField iSelectAnimalMotion("iSelectAnimalMotion", GLOBAL::iSelectAnimalMotion,
                                            NoneOrBelow(DEFINE::MAX_MOTION));
inline const SavedField iSelectAnimalMotionCnt("iSelectAnimalMotionCnt", GLOBAL::iSelectAnimalMotionCnt,
                                               {.max = DEFINE::MAX_MOTION});
inline const SavedField bBuyAcc("bBuyAcc", GLOBAL::bBuyAcc);
inline const SavedField bBuyMotion("bBuyMotion", GLOBAL::bBuyMotion);
inline const SavedField bOpenedPet("bRoomOpened", GLOBAL::bOpenedPet);

// The collection.
inline const SavedField bCollectionRoomShow("bCollectionRoomShow", GLOBAL::bCollectionRoomShow);
inline const SavedField bCollectionAnimalShow("bCollectionAnimalShow", GLOBAL::bCollectionAnimalShow);
inline const SavedField iShowCnt("iShowCnt", GLOBAL::iShowCnt);

// Of an earlier design.
inline const SavedField iHousingLevel("iHousingLevel", GLOBAL::iHousingLevel);
inline const SavedField iPetLevel("iPetLevel", GLOBAL::iPetLevel);
inline const SavedField iFurnutureLevel("iFurnutureLevel", GLOBAL::iFurnutureLevel);
inline const SavedField iHousingHave("iHousingHave", GLOBAL::iHousingHave);
inline const SavedField iRoomIdx("iRoomIdx", GLOBAL::iRoomIdx, {.fallback = -1, .min = -1});
inline const SavedField iPetIdx("iPetIdx", GLOBAL::iPetIdx, {.fallback = -1, .min = -1});
inline const SavedField iFurnitureIdx("iFurnitureIdx", GLOBAL::iFurnitureIdx, {.fallback = -1, .min = -1});

// What a start reads back, besides the options and the tutorial.
inline const auto progress = std::tie(
    lCoin, lCash, iNewStar, iHammer, iShuffler, bAdFree, bFirstPurchase, bRate, DailyBonusIndex, iInterstitialAdViewCnt,
    iRewardedAdViewCnt, iGameLevel, bCute, bGameOpened, bGameOpenedShow, iRoomPage, iRoomPageBig, bRoomPageOpened,
    iBgType, iOpenRoomCnt, iHaveRoomCnt, bRoomOpened, bRoomCompeled, iRoomType, iRoomNums, iHaveFurnitureCnt,
    iFurnitureCnt, iFurnitureOpenCnt, iSelectedFurniture, bOpenedFurniture, iHaveAnimalCnt, iHaveAnimalAccCnt,
    iHaveAnimalMotionCnt, iAnimalCnt, iSelectedPet, iSelectAnimalAcc, iSelectAnimalAccCnt, iSelectAnimalMotion,
    iSelectAnimalMotionCnt, bBuyAcc, bBuyMotion, bOpenedPet, bCollectionRoomShow, bCollectionAnimalShow, iShowCnt,
    iHousingLevel, iPetLevel, iFurnutureLevel, iHousingHave, iRoomIdx, iPetIdx, iFurnitureIdx);

} // namespace QF::Manager::Saved
