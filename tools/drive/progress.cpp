/*
 * Formats the player's progress from the game's globals and the achievement manager as one text,
 * in a fixed order, so that two moments can be compared as strings.
 */
#include "drive/progress.h"

#include <fmt/ranges.h>

#include "framework/achievements/achievement_manager.h"
#include "global/global.h"
#include "global/housing_state.h"

namespace drive {

std::string ProgressSnapshot() {
    using namespace GLOBAL;
    const auto& achievements = *QF::Manager::AchievementMgr::Inst;
    // A value missing from this list could change over a restart without RestartAndCompare
    // noticing.
    return fmt::format("{}", std::tie(lCoin, lCash, iNewStar, bAdFree, iGameLevel, bCute, scGlobal::iHammer,
                                      scGlobal::iShuffler, iOpenRoomCnt, iHaveFurnitureCnt, iHaveAnimalCnt, iRoomNums,
                                      bRoomCompeled, bOpenedFurniture, iSelectedFurniture, iFurnitureCnt, iAnimalCnt,
                                      bBuyAcc, bBuyMotion, achievements.AchievementClear, achievements.AchievementGet));
}

} // namespace drive
