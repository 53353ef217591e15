/*
 * Plays the tutorial from its first step and checks that it can be neither left nor upset, that an
 * interrupted one can still be finished, and that its gift is given once. AwaitTutorial waits for
 * the start, PlayTutorialStep or FinishTutorial moves it on, and SettleLobby clears what the lobby
 * shows before ExpectFinished compares the end state. ResumeStep is tested by itself, without a
 * running game.
 */
#include "housing/tutorial/tutorial.h"

#include "engine/core/log.h"
#include "mansion_fixture.h"

namespace {

using DEFINE::POPUP;

// Being able to press NextTuto is the sign that the first step is up; earlier presses could miss
// it.
void AwaitTutorial(drive::Driver& driver) {
    driver.Await("the first step", [&] { return driver.CanPress("NextTuto"); });
}

// One end state for every path, so a tutorial that was interrupted must leave the same level,
// stars, pieces and room as one played straight through.
void ExpectFinished(drive::Driver& driver) {
    EXPECT_FALSE(GLOBAL::bNewTuto);
    EXPECT_FALSE(Common::Tuto::scTutoMgr::Inst);
    EXPECT_EQ(GLOBAL::iGameLevel[DEFINE::GAMETYPE::Rondabel], 3);
    EXPECT_EQ(GLOBAL::iNewStar, 6);
    EXPECT_EQ(GLOBAL::iFurnitureCnt[1], 5); // Piece 1 came with its variant C.
    EXPECT_EQ(GLOBAL::iHaveFurnitureCnt, 5);
    EXPECT_EQ(GLOBAL::iRoomNums[0], 1);
    EXPECT_TRUE(driver.CanPress("TouchGame"));
}

TEST(Tutorial, LetsThroughOnlyTheControlThatAdvancesEachStep) {
    drive::Driver driver;
    AwaitTutorial(driver);
    std::vector<int> steps;
    while (GLOBAL::bNewTuto) {
        const int step = GLOBAL::iNewTutoIdx;
        steps.push_back(step);
        driver.Wait(0.5f);
        std::vector<std::string> reachable;
        for (const auto& button : driver.Buttons()) {
            if (button.name != "OnButtonClick") reachable.push_back(button.name); // The debug console's.
        }
        // The step's own control must be the single one within reach. None would leave the player
        // stuck, and two would offer a way out.
        EXPECT_EQ(reachable.size(), 1u) << "step " << step << ": " << testing::PrintToString(reachable);

        driver.Drag({200, 0}, {-200, 0});
        EXPECT_EQ(GLOBAL::iRoomPage, 0);
        // A step that shows its own popup is left out, as the back key is tried here for the quit
        // popup it opens over the lobby.
        if (!driver.Popup()) {
            driver.Back();
            driver.AwaitPopup(POPUP::POPUP_QUIT);
            driver.PressWhenReady("TouchClose");
        }
        // Neither the drag nor the back key may have moved the tutorial on. It stops here if they
        // did, since the step played next would be the wrong one.
        ASSERT_EQ(GLOBAL::iNewTutoIdx, step);
        drive::PlayTutorialStep(driver);
    }
    // Step 9 is missing because the index goes from 8 straight to 10.
    EXPECT_EQ(steps, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17}));
    driver.AwaitPopup(POPUP::POPUP_TERMS);
    drive::SettleLobby(driver);
    ExpectFinished(driver);
    EXPECT_EQ(GLOBAL::lCoin, 200);

    driver.Restart();
    drive::SettleLobby(driver);
    ExpectFinished(driver);
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

class InterruptedTutorial : public testing::TestWithParam<int> {};

TEST_P(InterruptedTutorial, BeginsANewGameThatCanBeFinished) {
    drive::Driver driver;
    AwaitTutorial(driver);
    while (GLOBAL::iNewTutoIdx < GetParam()) drive::PlayTutorialStep(driver);
    // Cuts the game off at the step under test. For parameter 9 that is step 10, as the loop above
    // never meets a 9.
    driver.Restart();
    AwaitTutorial(driver);
    EXPECT_EQ(GLOBAL::lCoin, 0);
    drive::FinishTutorial(driver);
    driver.Restart();
    drive::SettleLobby(driver);
    ExpectFinished(driver);
}

#ifdef __SANITIZE_ADDRESS__
INSTANTIATE_TEST_SUITE_P(AtStep, InterruptedTutorial, testing::Values(8, 17));
#else
// The end of the range is excluded, so the steps are 0 to 17.
INSTANTIATE_TEST_SUITE_P(AtStep, InterruptedTutorial, testing::Range(0, 18));
#endif

TEST(Tutorial, ResumesBeforeThePurchaseThatNeedsTheCoins) {
    // The coins decide at steps 6 and 14: with them the step is kept, without them 6 falls back to
    // 0 and 14 to 11. Step 9, which play skips, resumes at 11, and 16 goes forward to 18, one past
    // the last step played.
    const struct {
        int step;
        bool hasCoins;
        int resumed;
    } cases[] = {{5, true, 0},   {6, false, 0},   {6, true, 6},   {8, false, 8},   {9, true, 11},
                 {13, true, 11}, {14, false, 11}, {14, true, 14}, {15, false, 14}, {16, true, 18}};
    for (const auto& [step, hasCoins, resumed] : cases)
        EXPECT_EQ(Common::Tuto::ResumeStep(step, hasCoins), resumed) << step;
}

TEST(Tutorial, ItsGiftIsNotOfferedAgain) {
    drive::Driver driver;
    AwaitTutorial(driver);
    while (GLOBAL::iNewTutoIdx < 8) drive::PlayTutorialStep(driver);
    driver.Wait(0.5f);
    EXPECT_FALSE(driver.Shows("Free"));
    drive::FinishTutorial(driver);

    drive::EnterRoom(driver, 0);
    drive::OpenChooser(driver, 1);
    driver.PressWhenReady("TouchEquipBtn:2");
    driver.Wait(0.3f);
    EXPECT_FALSE(driver.CanPress("TouchAdBtn") || driver.CanPress("TouchBuyCashBtn"));
    // Calls the two handlers directly, since their buttons are out of reach. The cash, piece count
    // and stars below must still be those of a finished tutorial, so neither call may charge or
    // count anything again.
    Common::NewLobby::scHousingMgr::Inst->Buy3rdFurniture();
    Common::NewLobby::scHousingMgr::Inst->Get3rdFurniture();
    driver.PressWhenReady("TouchConfirm");
    EXPECT_EQ(GLOBAL::iSelectedFurniture[1][1], housing::variantC);
    EXPECT_EQ(GLOBAL::lCash, 0);
    EXPECT_EQ(GLOBAL::iFurnitureCnt[1], 5);
    EXPECT_EQ(GLOBAL::iNewStar, 6);
}

} // namespace
