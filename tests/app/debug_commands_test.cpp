/*
 * Sends debug commands to a driven app and checks the game state, the log and the screen that
 * result. Most tests type their lines through Driver::Console; the last one goes through the
 * on-screen console instead. Each test builds its own Driver, and where saving matters it calls
 * Restart before looking, so that the values must come from the save.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "drive/driver.h"
#include "drive/outside_services.h"
#include "drive/replay.h"
#include "engine/assets/assets.h"
#include "framework/achievements/achievement_manager.h"
#include "framework/debug/debug_switch.h"
#include "framework/framework.h"
#include "framework/time/time_manager.h"
#include "global/housing_state.h"

namespace {

using DEFINE::SCENE;
using drive::Driver;

bool WasLogged(std::string_view start) {
    return std::ranges::any_of(engine::RecentLog(), [start](const auto& line) { return line.text.starts_with(start); });
}

TEST(DebugCommands, WhatTheySetIsSaved) {
    Driver driver({.pastTutorial = true});
    // The coin amount is 2^53 + 1, which a double cannot hold, so a detour through floating point
    // on the way to the save would show.
    for (const char* line : {"coin 9007199254740993", "cash 2", "star 3", "hammer 4", "shuffle 5", "cleargame RB 110",
                             "attcount 2", "achievement 6 3"})
        driver.Console(line);
    driver.Restart();
    EXPECT_EQ(std::tuple(GLOBAL::lCoin, GLOBAL::lCash, GLOBAL::iNewStar), std::tuple(9007199254740993, 2, 3));
    EXPECT_EQ(std::tuple(scGlobal::iHammer, scGlobal::iShuffler, GLOBAL::iGameLevel[3]), std::tuple(4, 5, 110));
    EXPECT_EQ(engine::Preferences().Load<int>("ATTRequestCount"), 2);
    EXPECT_EQ(QF::Manager::AchievementMgr::Inst->iNotiCnt, 1);
}

TEST(DebugCommands, GameStartsLevelLInEachGamesOwnNumbering) {
    const struct {
        const char* line;
        SCENE scene;
        int selected;
        // Cases without a check of their own use this default and compare only the scene and the
        // selection.
        std::function<bool()> also = [] { return true; };
    } cases[] = {
        {"game rb 5", SCENE::RONDABEL, 5},
        {"game gm 5", SCENE::GLIMMERAX, 4},
        {"game kw 50", SCENE::KNOTWHIRL, 50},
        {"game fmp 1", SCENE::FLUMPET, 0},
        {"game qz 8", SCENE::QUORZEL, 7, [] { return scGlobal::iSelectLevel == 8; }},
        {"game PX 26", SCENE::PELLIMOR, 25,
         [] { return GLOBAL::iSelectLevel2 == 26 && GLOBAL::iSelectLevelZone2 == 1; }},
    };
    // Some games store the level as typed and others count from 0: 5 stays 5 for rb but becomes 4
    // for gm. For qz and PX the typed number is also expected in a second variable.
    for (const auto& [line, scene, selected, also] : cases) {
        // A new app for each case, so that no scene or selection is left over from the previous
        // one.
        Driver driver({.pastTutorial = true});
        driver.Console(line);
        EXPECT_EQ(std::pair(GLOBAL::CurrentSceneIdx, GLOBAL::iSelectLevel), std::pair(scene, selected)) << line;
        EXPECT_TRUE(also()) << line;
    }
}

TEST(DebugCommands, WhatIsOutOfRangeLogsAnErrorAndChangesNothing) {
    Driver driver({.pastTutorial = true});
    int errors = 0;
    for (const char* line : {"game xx 1", "game rb 0", "game kw 51", "cleargame kw 51", "cleargame xx 1", "coin -1",
                             "attcount 3", "achievement 8 1"}) {
        driver.Console(line);
        // The logged count keeps growing, so each line has to add exactly one error.
        EXPECT_EQ(engine::LoggedErrorCount(), ++errors) << line;
    }
    // The refused game commands must not leave the input gate closed or a level selected.
    EXPECT_TRUE(GLOBAL::bTouch);
    EXPECT_EQ(std::tuple(GLOBAL::CurrentSceneIdx, GLOBAL::iSelectLevel, GLOBAL::iGameLevel[5], GLOBAL::lCoin),
              std::tuple(SCENE::NEW_LOBBY, -1, 0, 0));
    // Text in place of a number is refused in another way: the call throws instead of only
    // logging.
    EXPECT_THROW(driver.Console("coin lots"), drive::DriveError);
}

TEST(DebugCommands, UnlockAllPassesThroughTheLogoAndReadsTheSaveBack) {
    Driver driver;
    driver.Console("unlockall");
    // Checked without a wait, as the app is in FIRST only briefly; two seconds later the pair has
    // swapped round.
    EXPECT_EQ(std::pair(GLOBAL::PreviousSceneIdx, GLOBAL::CurrentSceneIdx), std::pair(SCENE::NEW_LOBBY, SCENE::FIRST));
    driver.Wait(2);
    EXPECT_EQ(std::pair(GLOBAL::PreviousSceneIdx, GLOBAL::CurrentSceneIdx), std::pair(SCENE::FIRST, SCENE::NEW_LOBBY));
    EXPECT_EQ(std::tuple(GLOBAL::iOpenRoomCnt, GLOBAL::iRoomNums[27], GLOBAL::bFirst), std::tuple(27, 27, false));
    EXPECT_TRUE(GLOBAL::bRoomPageOpened[3] && GLOBAL::bOpenedFurniture[27][3][9]);
    // Every animal is out in its room, and the collection's counts agree with what was handed over.
    EXPECT_EQ(std::tuple(GLOBAL::iSelectedPet[27], GLOBAL::iHaveAnimalCnt, GLOBAL::iHaveFurnitureCnt),
              std::tuple(0, 28, 840));
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

TEST(DebugCommands, AnAmountShowsAtOnceInTheLobbyAndOnTheBoosterButtons) {
    Driver driver({.pastTutorial = true});
    for (const char* line : {"coin 1234", "cash 56", "star 7"}) driver.Console(line);
    driver.Wait(2);
    for (const char* text : {"1,234", "56", "7"}) EXPECT_TRUE(driver.Shows(text)) << text;

    drive::StartLevel(driver, "qz", 20);
    for (const char* line : {"hammer 87", "shuffle 98"}) driver.Console(line);
    // No wait comes before this, so the buttons have to show the new amounts as soon as the
    // command returns.
    for (const char* text : {"87", "98"}) EXPECT_TRUE(driver.Shows(text)) << text;
}

TEST(DebugCommands, ReachTheOutsideServices) {
    Driver driver({.pastTutorial = true});
    driver.Console("rewardad");
    drive::WatchAd(driver);
    EXPECT_EQ(GLOBAL::iRewardedAdViewCnt, 1);
    driver.Console("interstitialad");
    drive::CloseAd(driver);
    driver.Console("adid");
    driver.Console("mediationtool");
    // Only the start of the line is compared, so the rest of the id does not matter.
    EXPECT_TRUE(WasLogged("advertisingId: 00000000-"));
    // The two cards are the rewarded and the interstitial advertisement shown above.
    EXPECT_TRUE(WasLogged("Desktop advertisements: started, 2 cards shown"));
}

TEST(DebugCommands, ResetDailyMakesTheBonusDueAgain) {
    // A given start time keeps the result independent of the day on which the test runs.
    Driver driver({.pastTutorial = true, .now = "2027-01-05T10:00:00"});
    driver.AwaitPopup(DEFINE::POPUP::POPUP_DAILYBONUS);
    driver.Wait(1);
    driver.Press("TouchClose");
    // Shows that the bonus was used up, so its return after the restart is due to resetdaily.
    EXPECT_FALSE(QF::Manager::TimeMgr::CanRewardBeenGiven());
    driver.Console("resetdaily");
    driver.Restart();
    driver.AwaitPopup(DEFINE::POPUP::POPUP_DAILYBONUS);
}

TEST(DebugConsole, ItsSwitchShowsForThreeSecondsAndCanBePutAway) {
    Driver driver({.debug = true, .pastTutorial = true});
    driver.Console("pingswitch");
    const engine::Object& handle = *engine::FindComponent<DebugToolSwitch>()->object;
    // The waits look at 2.5 and at 3.5 seconds, on either side of the three-second limit.
    driver.Wait(2.5f);
    EXPECT_EQ(handle.opacity, 1);
    driver.Wait(1);
    EXPECT_EQ(handle.opacity, 0);
    // The command toggles: the first call takes the switch away, the second brings it back.
    for (const bool there : {false, true}) {
        driver.Console("enableswitch");
        EXPECT_EQ(driver.CanPress("OnButtonClick"), there);
    }
}

TEST(DebugConsole, OpensOnADoubleTapRunsALineAndSharesTheLog) {
    Driver driver({.debug = true, .pastTutorial = true});
    // Taps 1.2 seconds apart must not open the console, taps 0.8 apart must. The check at the
    // start of the second round proves the first half, and the two-second wait keeps the slow
    // pair's last tap from pairing with the next one.
    for (const float gap : {1.2f, 0.8f}) {
        driver.Wait(2);
        EXPECT_FALSE(driver.CanPress("RunCommand"));
        driver.Press("OnButtonClick");
        driver.Wait(gap);
        driver.Press("OnButtonClick");
    }
    driver.Wait(0.1f);
    // The line break at the end submits the command.
    driver.Type("cash 12\n");
    driver.Wait(0.1f);
    EXPECT_EQ(GLOBAL::lCash, 12);

    auto& started = driver.App().host.withheldCommands;
    // Emptied first, so that the size check below counts only what ShareLogs starts.
    started.clear();
    driver.Press("ShareLogs");
    ASSERT_EQ(started.size(), 1u);
    // The last argument of the withheld command is the path of the log file. If it cannot be read,
    // the search below fails.
    const std::string log = engine::ReadFile(started[0].back()).value_or("");
    EXPECT_NE(log.find("> cash 12"), log.npos);
}

} // namespace
