/*
 * Reports progress to the achievement manager, claims rewards and restarts the app on the same
 * save to see what lasts. Counts, claims and the badge are read from the manager, the payments
 * from the global balances. Bad arguments must leave an error in the log and the counts untouched.
 */
#include "framework/achievements/achievement_manager.h"

#include "bare_app.h"

namespace {

using QF::Manager::AchievementMgr;
using enum DEFINE::ACHIEVEMENT_TYPE;
using Achievements = BareApp;

TEST_F(Achievements, StepsFillTogetherAndEachPaysOnceAcrossRestarts) {
    // A start on an unfinished tutorial resets the balance, which would spoil the coin counts
    // below.
    FinishTutorial();
    Spawn<AchievementMgr>().ReportAchievement(COIN, DEFINE::ACHIEVEMENT_COINS::SPENDCOIN, 5500);
    Restart();
    AchievementMgr& manager = Spawn<AchievementMgr>();
    const auto& counts = manager.AchievementList[COIN][1];
    // The report of 5500 fills the steps up to 2000 and 5000 and leaves the third at 5500, short
    // of its goal, so two rewards wait.
    EXPECT_EQ(std::tuple(counts[0], counts[1], counts[2], manager.iNotiCnt), std::tuple(2000, 5000, 5500, 2));

    bool badge = true;
    AchievementMgr::badgeChanged.Connect(manager, [&](bool on) { badge = on; });
    manager.GetAchievement(COIN, 6, 0, 1);
    manager.GetAchievement(COIN, 6, 0, 1); // Claimed already.
    manager.GetAchievement(COIN, 6, 2, 1); // Not cleared.
    // Only the first of the three claims paid, and the badge stays on because step 1 is still
    // unclaimed.
    EXPECT_EQ(std::tuple(GLOBAL::lCoin, badge), std::tuple(100, true));
    manager.GetAchievement(COIN, 6, 1, 1);
    EXPECT_FALSE(badge);

    Restart();
    Spawn<AchievementMgr>().GetAchievement(COIN, 6, 1, 1);
    EXPECT_EQ(std::tuple(GLOBAL::lCoin, GLOBAL::lCash, AchievementMgr::Inst->bNoti), std::tuple(200, 0, false));
    EXPECT_EQ(engine::Saves().Load<int>("iAchievementClearCnt_2"), 2);
    EXPECT_TRUE(engine::Saves().Load<bool>("AchievementGet_1_1_1"));
}

TEST_F(Achievements, WhatIsOutOfRangeLogsAnErrorAndChangesNothing) {
    AchievementMgr& manager = Spawn<AchievementMgr>();
    manager.ReportAchievement(MINIGAME, 0, 1);
    // A copy, taken after a valid report so that there is progress to compare.
    const auto before = manager.AchievementList;
    manager.ReportAchievement(8, 0, 1);
    manager.ReportAchievement(ALL, 0, 1);
    manager.ReportAchievement(PHOTO, 1, 1);
    manager.GetAchievement(MINIGAME, 0, 7, 0);
    manager.GetAchievement(MINIGAME, 0, -1, 0);
    manager.GetAchievement(MINIGAME, 5, 0, 0);
    EXPECT_EQ(engine::LoggedErrorCount(), 6);
    EXPECT_EQ(manager.AchievementList, before);
    EXPECT_EQ(GLOBAL::lCash, 0);
}

TEST_F(Achievements, ACountAboveItsThresholdClearsAtTheStartWithoutABadge) {
    // Saved before the manager is spawned, since it takes its counts from the save as it starts.
    engine::Saves().Save("AchievementList_6_0_0", 4);
    engine::Saves().Save("AchievementList_6_0_1", 5);
    const AchievementMgr& manager = Spawn<AchievementMgr>();
    EXPECT_TRUE(manager.AchievementClear[PHOTO][0][0]);
    EXPECT_FALSE(manager.AchievementClear[PHOTO][0][1] || manager.bNoti);
}

} // namespace
