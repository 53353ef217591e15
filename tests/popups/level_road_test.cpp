/*
 * Plays the levels of one game through the popups around them and checks what each way out of a
 * level pays, counts and shows. The fixture's helpers set the cleared count by console command,
 * play the recorded solution and restart the app to see what was saved. Most balances follow from
 * one figure: a first clear pays 200 coins, or 600 after a watched advertisement. A reward that
 * was not yet paid is kept as a debt, which the next start of the app settles.
 */
#include <gmock/gmock.h>

#include "drive/outside_services.h"
#include "drive/replay.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "housing/lobby/badges.h"
#include "popups/level/clear_slide.h"
#include "support/dims.h"

using namespace drive;
using DEFINE::POPUP;
using DEFINE::SCENE;

namespace {

struct LevelRoad : testing::Test {
    explicit LevelRoad(std::vector<std::string> settings = {})
        : driver({.host = {.settings = std::move(settings)}, .debug = true, .pastTutorial = true}) {}
    void TearDown() override { EXPECT_EQ(engine::LoggedErrorCount(), 0); }

    // Makes the level the next uncleared one, so that its win counts as a first clear: Win(2)
    // sends "cleargame rb 1" before it starts level 2. It ends with the reward still to be chosen.
    void Win(int level) {
        driver.Console("cleargame rb " + std::to_string(level - 1));
        StartLevel(driver, "rb", level);
        WinLevel(driver, "rb", LoadSolutions("rb").at(level).input);
    }

    void OpenGameList() {
        driver.PressWhenReady("TouchGame");
        driver.AwaitPopup(POPUP::POPUP_GAME_NEW);
    }

    // Globals are compared with their saved values after this, so the app gets a second to load
    // and to settle what it owes.
    void Restart() {
        driver.Restart();
        driver.Wait(1);
    }

    static int Cleared() { return GLOBAL::iGameLevel[DEFINE::GAMETYPE::Rondabel]; }

    Driver driver;
};

struct LevelRoadWithoutAds : LevelRoad {
    LevelRoadWithoutAds() : LevelRoad({"ads.reward="}) {}
};

TEST_F(LevelRoad, LeadsFromTheGameListThroughALevelToTheNext) {
    OpenGameList();
    EXPECT_TRUE(driver.Shows("0/110"));
    EXPECT_FALSE(driver.CanPress("TouchGoLevel:1"));
    driver.Press("TouchGoLevel:0");
    driver.AwaitPopup(POPUP::SLIDE_LEVEL);
    EXPECT_TRUE(driver.Shows("Level 1"));
    AwaitLevelStart(driver);
    WinLevel(driver, "rb", "RUL");
    EXPECT_EQ(Cleared(), 1);
    EXPECT_EQ(GLOBAL::lCoin, 0) << "paid before the choice";

    // The first press decides. Those that follow while it is carried out must do nothing: a second
    // payment would lift the balance above 200, and TouchHome would lead away from the slide of
    // level 2.
    driver.Press("TouchNext");
    for (const char* impatient : {"TouchNext", "TouchRewarded", "TouchHome"}) driver.Press(impatient);
    driver.AwaitPopup(POPUP::SLIDE_LEVEL);
    EXPECT_TRUE(driver.Shows("Level 2"));
    EXPECT_EQ(GLOBAL::lCoin, 200);
}

TEST_F(LevelRoad, GoingToAGameTakesTheLowCoinsBadgeDown) {
    driver.Wait(11);
    // Without this check the later one would also pass if the badge had never come up.
    ASSERT_TRUE(housing::IsShown(*scAlarmMgr::Inst->gCoin));
    OpenGameList();
    driver.Press("TouchGoLevel:0");
    AwaitLevelStart(driver);
    WinLevel(driver, "rb", "RUL");
    driver.Press("TouchHome");
    driver.Wait(1);
    EXPECT_FALSE(housing::IsShown(*scAlarmMgr::Inst->gCoin));
    EXPECT_TRUE(housing::IsShown(*scAlarmMgr::Inst->gAchive)) << "the first clear waits to be claimed";
    EXPECT_TRUE(driver.Shows("200"));
}

TEST_F(LevelRoad, ALockedGameExplainsTheStarsAndOpensWithThem) {
    OpenGameList();
    driver.Press("TouchLock:1");
    driver.AwaitPopup(POPUP::POPUPSTAR);
    // The stars arrive while the explanation is open, so the game list has to show the game as
    // open once the explanation is gone.
    driver.Console("star 12");
    PopupMgr::Inst->HideStarPopup();
    driver.AwaitPopup(POPUP::POPUP_GAME_NEW);
    EXPECT_TRUE(driver.CanPress("TouchGoLevel:1"));
    Restart();
    EXPECT_TRUE(GLOBAL::bGameOpenedShow[1]);
}

// Win(1) and a restart give 200 although nothing was chosen. Win(2) and a restart in the middle of
// the payment give 400, not 600. One more restart finds nothing owed and leaves 400.
TEST_F(LevelRoad, TheRewardIsPaidOnceWheneverTheAppEnds) {
    Win(1);
    Restart();
    EXPECT_EQ(GLOBAL::lCoin, 200) << "ended before the choice";
    Win(2);
    driver.Press("TouchNext");
    Restart();
    EXPECT_EQ(GLOBAL::lCoin, 400) << "ended while the coins flew";
    Restart();
    EXPECT_EQ(GLOBAL::lCoin, 400);
    EXPECT_EQ(Cleared(), 2);
}

// Win(1) leaves 200 owed. The first restart begins with bNewTuto set, the second with it off
// again; a debt that had outlived the first would be paid by then and the balance would not be 0.
TEST_F(LevelRoad, ANewGameClearsTheDebt) {
    Win(1);
    GLOBAL::bNewTuto = true;
    DataMgr::Inst->SaveNewTuto();
    driver.Step();
    Restart();
    GLOBAL::bNewTuto = false;
    DataMgr::Inst->SaveNewLobby();
    driver.Step();
    Restart();
    EXPECT_EQ(GLOBAL::lCoin, 0);
}

TEST_F(LevelRoad, OnlyAWatchedAdvertisementTriples) {
    Win(1);
    driver.Press("TouchRewarded");
    // Closed early, the advertisement pays nothing and uses up nothing: the same button works
    // again below, and then pays 3 x 200 = 600.
    CloseAd(driver);
    driver.Wait(0.5f);
    EXPECT_EQ(DimsOverTheStage().size(), 1u) << "the notice that no advertisement was ready";
    driver.PressWhenReady("TouchCloseNotReady");
    EXPECT_EQ(GLOBAL::lCoin, 0);
    driver.PressWhenReady("TouchRewarded");
    WatchAd(driver);
    AwaitLevelStart(driver);
    EXPECT_EQ(GLOBAL::lCoin, 600);
}

// While the tripled coins fly, the x3 button and its badge wear the grey of a button that cannot be pressed, as it then
// cannot.
TEST_F(LevelRoad, TheTripleButtonLooksSpentWhileItsCoinsFly) {
    Win(1);
    // Looks the images up afresh at each call, because their art is exchanged while the slide
    // stays open.
    const auto arts = [] {
        const auto* slide = engine::FindComponent<Common::Popup::PopupLevelClear>();
        const engine::Button& button = *slide->_rewardAdButton->Get<engine::Button>();
        return std::pair(kit::Face(button).Get<engine::Image>()->GetArt()->path,
                         button.object->Find("badge_multiplier")->Get<engine::Image>()->GetArt()->path);
    };
    EXPECT_THAT(arts().first, testing::Not(testing::HasSubstr("grey")));
    EXPECT_THAT(arts().second, testing::Not(testing::HasSubstr("grey")));
    driver.Press("TouchRewarded");
    WatchAd(driver);
    driver.Wait(0.5f);
    // The calls of arts() below reach into the slide, so the test stops here if it has already
    // gone.
    ASSERT_EQ(driver.Popup(), POPUP::SLIDE_LEVEL_CLEAR);
    EXPECT_FALSE(driver.CanPress("TouchRewarded"));
    EXPECT_THAT(arts().first, testing::HasSubstr("ui/face_grey"));
    EXPECT_THAT(arts().second, testing::HasSubstr("ui/badge_multiplier_grey"));
}

// The coins of the reward reach the slide's purse and count it up as they land, and the new balance stays in sight a
// moment before the next level.
TEST_F(LevelRoad, TheRewardsCoinsCountUpThePurseAsTheyLand) {
    Win(1);
    // Belongs to the slide, so it is read only while the slide is the current popup, as the loop's
    // condition ensures.
    const engine::Text& purse = *engine::FindComponent<Common::Popup::PopupLevelClear>()->_userCoinAmountText;
    driver.Press("TouchNext");
    std::vector<int> shown{std::stoi(purse.GetText())};
    float newBalanceSeconds = 0;
    // The limit of 600 frames keeps a slide that never leaves from hanging the test.
    for (int frame = 0; frame < 600 && driver.Popup() == POPUP::SLIDE_LEVEL_CLEAR; ++frame) {
        // Only changes are recorded: a purse showing 0, 40, 40, 80 over four frames would give 0,
        // 40, 80. Sorted therefore means rising at each step.
        if (const int now = std::stoi(purse.GetText()); now != shown.back()) shown.push_back(now);
        if (shown.back() == 200) newBalanceSeconds += engine::Time::frameSeconds;
        driver.Step();
    }
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 200);
    EXPECT_GE(shown.size(), 5u) << "counted as the coins land";
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_GE(newBalanceSeconds, 0.6f);
}

// With all 110 levels cleared, level 110 is a replay: its clear adds no coins and no count.
// TouchNext then has no level to go to and leads to the lobby, where the game's own button brings
// a notice instead of a start slide.
TEST_F(LevelRoad, AReplayPaysNothingAndTheLastLevelLeadsHome) {
    driver.Console("cleargame rb 110");
    StartLevel(driver, "rb", 110);
    driver.Press("TouchLevelSkip");
    WatchAd(driver);
    driver.AwaitPopup(POPUP::SLIDE_LEVEL_CLEAR);
    driver.Press("TouchNext");
    OpenGameList();
    EXPECT_EQ(GLOBAL::lCoin, 0);
    driver.Press("TouchGoLevel:0");
    driver.AwaitPopup(POPUP::POPUP_NOTIFICATION);
    EXPECT_EQ(Cleared(), 110);
}

TEST_F(LevelRoad, BuyingTheAdvertisementsAwayTakesTheOfferOffTheSlide) {
    Win(1);
    driver.Press("TouchAdsFree");
    CancelPurchase(driver);
    // The offer can be pressed again after the cancelled purchase; only the confirmed one takes it
    // away.
    driver.PressWhenReady("TouchAdsFree");
    ConfirmPurchase(driver);
    driver.PressWhenReady("TouchNext");
    EXPECT_FALSE(driver.CanPress("TouchAdsFree") || driver.CanPress("TouchHome"));
}

TEST_F(LevelRoad, TheStartSlidesTimerClosesNoOtherPopup) {
    driver.Console("game rb 2");
    driver.AwaitPopup(POPUP::SLIDE_LEVEL);
    driver.Press("TouchClose");
    driver.PressWhenReady("TouchSetup");
    // Long enough for the timer of the start slide, which was closed by hand, to run out while the
    // settings are open.
    driver.Wait(3);
    EXPECT_EQ(driver.Popup(), POPUP::POPUP_CONFIG);
}

// One key has four effects, depending on what is open: it closes the settings, asks about quitting
// the level, asks about quitting the app in the lobby, and does nothing on the clear slide, where
// a reward is still to be chosen.
TEST_F(LevelRoad, TheBackKeyClosesSettingsAsksInALevelAndSparesTheClearSlide) {
    StartLevel(driver, "rb", 2);
    driver.Press("TouchSetup");
    driver.AwaitPopup(POPUP::POPUP_CONFIG);
    driver.Back();
    EXPECT_FALSE(driver.Popup());
    driver.Back();
    driver.PressWhenReady("TouchQuit");
    EXPECT_EQ(GLOBAL::CurrentSceneIdx, SCENE::NEW_LOBBY);
    driver.Back();
    driver.AwaitPopup(POPUP::POPUP_QUIT);
    Win(1);
    driver.Back();
    EXPECT_EQ(driver.Popup(), POPUP::SLIDE_LEVEL_CLEAR);
}

TEST_F(LevelRoadWithoutAds, ASkipThatCannotBeEarnedSaysSoAndPlayGoesOn) {
    StartLevel(driver, "rb", 2);
    driver.Press("TouchLevelSkip");
    driver.PressWhenReady("TouchNotReady");
    // The input wins from the level's starting position, so neither the skip nor its notice may
    // have ended the level or moved a piece.
    WinLevel(driver, "rb", "RULD");
}

} // namespace
