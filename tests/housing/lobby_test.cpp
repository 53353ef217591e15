/*
 * Checks the lobby and the screens reached from it: daily bonus, warnings, help, photos,
 * collection, achievements, and how texts fit in each language. The tests press buttons as a
 * player would and then compare popups, marks, shown texts and globals, with a restart where a
 * result must outlive the session. Lobby tests start from the shared fixture past the tutorial;
 * the others build their own driver or, for the achievement tables, need none.
 */
#include "app/app.h"
#include "drive/graphics.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/text/localization.h"
#include "housing/achievements/chains.h"
#include "housing/art/house_art.h"
#include "housing/lobby/badges.h"
#include "mansion_fixture.h"
#include "services/share/photo_manager.h"
#include "support/texts_fit.h"

namespace {

using namespace drive;
using namespace housing;
using Lobby = Mansion;

TEST(DailyBonusButton, ShowsWhileABonusIsDueAndNeverAfterTheSeventh) {
    // Without an advertisement to offer, the bonus does not open by itself.
    Driver driver({.host = {.settings = {"ads.reward="}}, .pastTutorial = true, .now = "2027-01-05T10:00:00"});
    SettleLobby(driver);
    EXPECT_TRUE(driver.CanPress("TouchDailyBonus"));
    // The button is looked at again after a visit to a room. Seven comes first so that the loop
    // ends at six, with one bonus still due for the press below.
    for (const int taken : {7, 6}) {
        GLOBAL::DailyBonusIndex = taken;
        EnterRoom(driver, 0);
        LeaveRoom(driver);
        EXPECT_EQ(driver.CanPress("TouchDailyBonus"), taken == 6);
    }
    driver.PressWhenReady("TouchDailyBonus");
    SettleLobby(driver);
    EXPECT_FALSE(driver.CanPress("TouchDailyBonus"));
    EXPECT_GT(GLOBAL::lCoin, 0);
    EXPECT_TRUE(driver.Shows(Utils::formatNumber2(GLOBAL::lCoin)));
}

TEST_F(Lobby, WarnsOfLowCoinsAndItsMenuSurvivesImpatience) {
    // The warning starts below 500 coins: at 500 even 11 seconds bring none, at 499 it is there
    // after 10.
    SetBalances(500, 0);
    driver.Wait(11);
    EXPECT_FALSE(IsShown(*scAlarmMgr::Inst->gCoin));
    SetBalances(499, 0);
    driver.Wait(10);
    EXPECT_TRUE(IsShown(*scAlarmMgr::Inst->gCoin));

    // Pressed three times with no wait between, while the menu may still be moving; it must end up
    // open, or TouchConfig could not be pressed.
    for (int press = 0; press < 3; ++press) driver.Press("TouchSideBtn");
    driver.Wait(0.5f);
    Press({"TouchConfig"});
    EXPECT_EQ(driver.Popup(), POPUP::POPUP_CONFIG);
}

TEST_F(Lobby, TheStarHelpIsSkippedBeforeItIsClosed) {
    // The first close ends the help's play and leaves its popup up; the second takes it away.
    Press({"TouchStar", "TouchClose"});
    EXPECT_EQ(driver.Popup(), POPUP::POPUPSTAR);
    Press({"TouchClose"});
    EXPECT_FALSE(driver.Popup());

    Press({"TouchGame", "TouchLock:1"});
    // After this wait there is nothing left to skip, so a single close is enough.
    driver.Wait(8.4f);
    Press({"TouchClose"});
    EXPECT_EQ(driver.Popup(), POPUP::POPUP_GAME_NEW);
}

// Each start shows another time of day, in pictures made while an earlier one stood idle.
TEST_F(Lobby, ARestartShowsTheHouseInPicturesMadeAtTheStartBefore) {
    namespace fs = std::filesystem;
    using Clock = fs::file_time_type::clock;
    const fs::path folder = PictureCacheFolder();
    const auto kept = [&] {
        // File times by path, so that two snapshots tell which pictures were added, dropped or
        // touched between them.
        std::map<fs::path, fs::file_time_type> files;
        for (const auto& entry : fs::directory_iterator(folder)) files[entry.path()] = entry.last_write_time();
        return files;
    };
    // Until the house is drawn and the workers have made the pictures for later too: those are made one at a time,
    // in order, so a job queued after them ends after them. The time of day moves on a second after the lobby opens.
    const auto drawUntilDone = [&] {
        drive::SharedRenderer().DrawCompletely(driver.App().world.Root(), driver.Fit());
        // Set on a worker's thread, hence atomic; the loop below also keeps it alive until the job
        // has run.
        std::atomic<bool> done = false;
        engine::SharedWorkers().SubmitWhenIdle([&done] { done = true; });
        while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        driver.Wait(1.1f);
    };
    drawUntilDone();
    const auto before = kept();
    const auto anHourAgo = Clock::now() - std::chrono::hours(1);
    // With every file set back an hour, a picture that the next start leaves untouched can be told
    // by its old time.
    for (const auto& [file, time] : before) fs::last_write_time(file, anHourAgo);

    Restart();
    drawUntilDone();
    const auto after = kept();
    // Without this, an empty folder would pass the other checks.
    EXPECT_GT(before.size(), 0);
    for (const auto& [file, time] : after) EXPECT_TRUE(before.contains(file) && time > anHourAgo) << file;
    // No file is new, by the loop above, so equal counts mean that none was dropped either.
    EXPECT_EQ(after.size(), before.size()) << "the pictures of every time of day were kept and used";
}

TEST_F(Lobby, APhotoShowsTheHouseOrOneRoom) {
    Press({"TouchCamera"});
    EXPECT_FALSE(driver.CanPress("TouchEditRoom:0") || driver.CanPress("TouchStar"));
    Press({"TouchPhotoViewSelectMode"});
    // No room stands in slot 1, so it cannot be picked, and no picture can be taken until a room
    // is.
    EXPECT_FALSE(driver.CanPress("TouchViewMode:1") || driver.CanPress("TouchGetPicture"));
    Press({"TouchViewMode:0", "TouchGetPicture"});
    ASSERT_EQ(driver.Popup(), POPUP::POPUP_PHOTO);
    ASSERT_TRUE(GLOBAL::ScreenShot);
    // The view is still close up on the room while the photo's popup is open; leaving photo mode
    // must bring the scale back to 1.
    EXPECT_GT(House().Themes[0]->object->scale.x, 2);

    Press({"TouchShare:2", "TouchClose", "TouchReturnLobby"});
    EXPECT_EQ(Counted(Kind::PHOTO, 0), 1);
    EXPECT_EQ(Counted(Kind::SHARE, 0), 1);
    EXPECT_EQ(House().Themes[0]->object->scale.x, 1);
    EXPECT_TRUE(driver.CanPress("TouchBuyRoom:1") && driver.CanPress("TouchStar"));
}

TEST_F(Lobby, TheCollectionCountsSellsAndForgetsItsMarks) {
    EnterRoom(driver, 0);
    for (int piece = 0; piece < 4; ++piece) BuyPiece(driver, piece);
    LeaveRoom(driver);
    // One short of the 130 that variant C of piece 3 costs.
    SetBalances(0, 129);
    Press({"TouchShop"});
    // Four pairs make 8 pieces, and 8 / 1120 is 0.714%, shown as 0.71.
    EXPECT_TRUE(driver.Shows("8/1120") && driver.Shows("0.71 % complete") && driver.Shows("8 / 30"));

    Press({"TouchSlot:1"});
    // A cell's number is ten times the variant plus the piece: 23 is variant C of piece 3. Piece 4
    // has not been bought, so cell 24 makes no offer.
    ScrollTo(driver, "TouchBuyCash:23");
    EXPECT_FALSE(driver.CanPress("TouchBuyAd:24"));
    Press({"TouchBuyCash:23"});
    EXPECT_EQ(driver.Popup(), POPUP::POPUP_NEEDCREDIT);
    SetBalances(0, 130);
    Press({"TouchClose", "TouchSlot:1", "TouchBuyAd:20"});
    WatchAd(driver);
    ScrollTo(driver, "TouchBuyCash:23");
    Press({"TouchBuyCash:23"});
    EXPECT_FALSE(driver.CanPress("TouchBuyCash:23"));
    Press({"TouchConfirm"});
    // One variant by advertisement and one for cash raise 8 to 10 in every total.
    EXPECT_TRUE(driver.Shows("10/1120") && driver.Shows("10 / 30") && driver.Shows("10/840"));

    Press({"TouchTabBtn:1", "TouchSlot:1"});
    EXPECT_EQ(driver.Popup(), POPUP::POPUP_THEMEINFO);
    Press({"TouchConfirm"});
    ScrollTo(driver, "TouchSlot:27");
    Press({"TouchSlot:27"});
    EXPECT_EQ(driver.Popup(), POPUP::POPUP_QUESTION);
    Press({"TouchConfirm", "TouchLobby"});
    Restart();
    EXPECT_EQ(GLOBAL::iShowCnt, 0);
    EXPECT_EQ(GLOBAL::lCash, 0);
    EXPECT_EQ(GLOBAL::iNewStar, 12);
}

TEST_F(Lobby, AchievementsAreClaimedStepByStep) {
    // Ten photos at once fulfil the steps of 3, 5 and 10 together, yet each must be claimed by
    // itself.
    QF::Manager::AchievementMgr::Inst->ReportAchievement(Kind::PHOTO, 0, 10);
    Restart();
    EXPECT_TRUE(IsShown(*scAlarmMgr::Inst->gAchive));
    Press({"TouchAchive"});
    EXPECT_FALSE(driver.CanPress("TouchReward:0"));
    // The second number is the balance after claiming, not the reward: 20, then 50 more, then 50
    // more.
    for (const auto& [description, cash] :
         {std::pair("Take 3 photos", 20), {"Take 5 photos", 70}, {"Take 10 photos", 120}}) {
        EXPECT_TRUE(driver.Shows(description));
        Press({"TouchReward:5"});
        EXPECT_TRUE(driver.Shows(std::to_string(cash)));
        EXPECT_EQ(GLOBAL::lCash, cash);
    }
    Press({"TouchCategory", "TouchSelectCategory:2"});
    EXPECT_TRUE(driver.Shows("Furniture") && driver.Shows("10/10"));
    EXPECT_FALSE(driver.CanPress("TouchReward:5"));
    Press({"TouchLobby"});
    EXPECT_FALSE(IsShown(*scAlarmMgr::Inst->gAchive));
}

// Not built on Mansion, whose player is past the tutorial: here the tutorial's texts are checked
// too.
class LobbyTexts : public testing::TestWithParam<std::string_view> {};

TEST_P(LobbyTexts, FitTheirPlaces) {
    Driver driver({.host = {.language = std::string(GetParam()), .settings = {"ads.interstitial="}}});
    const auto check = [&driver] { ExpectTextsFit(driver, "the lobby", 0.5f); };
    driver.Await("the tutorial", [&] { return driver.CanPress("NextTuto"); });
    while (GLOBAL::bNewTuto) {
        // Checked before the step is played, as playing it moves on to the next texts.
        check();
        PlayTutorialStep(driver);
    }
    SettleLobby(driver);
    GLOBAL::lCoin = 100'000;
    EnterRoom(driver, 0);
    FurnishRoom(driver);
    // The order matters: each button must be within reach on the screen that the one before it
    // left. TouchClose comes twice after TouchStar because the first only skips the help.
    for (const char* button :
         {"TouchMotion", "TouchPreView:0", "TouchConfirm", "TouchCollectionPopup", "TouchConfirm",
          "TouchReturnEditTheme", "TouchSwitchMode", "TouchSwitchMode", "TouchStar", "TouchClose", "TouchClose",
          "TouchShop", "TouchTabBtn:1", "TouchLobby", "TouchAchive", "TouchCategory", "TouchLobby"}) {
        driver.PressWhenReady(button);
        check();
    }
    TurnToPage(driver, 1);
    check();
    driver.PressWhenReady("TouchThemeLock");
    check();
    // An error logged on the way fails the run even if the texts fit.
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(In, LobbyTexts, testing::ValuesIn(engine::languages));

// Walks from each chain's steps to their texts and back. The description must name the step's
// goal, as "Take 10 photos" does for 10, and the text's number must lead back to the same step.
TEST(AchievementChains, EveryStepHasADescription) {
    for (const auto& chain : Common::Ahievement::chains) {
        const int row = DEFINE::ACHIEVEMENT_FIRST_ROW[chain.kind];
        for (int step = 0; step < DEFINE::ACHIEVEMENT_MAX_CNT[row]; ++step) {
            const int number = DEFINE::AchievementTextNumber(row, step);
            const auto text = engine::AllTexts().find(fmt::format("Achievement_{:03}_Des", number));
            // Asserted and not just expected, since the next check reads through the iterator.
            ASSERT_NE(text, engine::AllTexts().end()) << number;
            EXPECT_NE(text->second[0].find(Utils::formatNumber2(DEFINE::ACHIEVEMENT_CLEAR[row][step])),
                      std::string::npos);
            EXPECT_EQ(Common::Ahievement::SetAllSlot(number)->step, step);
        }
    }
}

} // namespace
