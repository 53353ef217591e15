/*
 * Plays Quorzel through its real screen: a scripted driver touches, presses and waits, and the
 * checks read the text shown, the open popup, the globals and the saves. Custom boards are drawn
 * as rows of letters, written as a level file into a temporary folder laid over the assets, and
 * then started by number. A test therefore starts a level first, since the board and session are
 * reached through pointers the running scene provides. After each test the number of logged errors
 * must equal what that test announced.
 */
#include <gtest/gtest.h>

#include <set>

#include "board.h"
#include "drive/outside_services.h"
#include "drive/players/quorzel.h"
#include "drive/replay.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/view.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"
#include "engine/text/localization.h"
#include "framework/framework.h"
#include "games/match3/control_assistant.h"
#include "games/match3/field_assistant.h"
#include "games/match3/rules/level_file.h"
#include "games/match3/rules/tutorial_steps.h"
#include "games/match3/session_assistant.h"
#include "games/match3/stage_save.h"
#include "games/match3/view/looks.h"
#include "global/match3_state.h"
#include "support/temp_folder.h"

namespace match3 {
namespace {

using DEFINE::POPUP;

// The two lowest cells of the first column. Row 0 is the last string of a sketch, so in {"r-b",
// "r-g"} this joins the two reds and leaves b and g.
const Move leftPair = {{0, 0}, {0, 1}};

// A colour that looked like another would show two kinds that never join.
TEST(QuorzelLooks, EachOfTheSixColoursHasADrawingAndATintOfItsOwn) {
    // The letters stand in the order of the colour numbers, r = 0 up to n = 5, so column x must
    // hold colour x.
    const Board board({"rgbyvn", "rgbyvn"});
    for (const bool cute : {false, true}) {
        GLOBAL::bCute[DEFINE::GAMETYPE::Quorzel] = cute;
        // Declared inside the loop, so drawings are compared within one style and the two styles
        // may share some.
        std::set<std::string> drawings;
        std::vector<engine::Color> tints;
        for (int x = 0; x < colourCount; ++x) {
            const int colour = board.At(x, 0).Colour();
            EXPECT_EQ(colour, x);
            for (const bool joined : {false, true}) {
                const std::string art = ChipArt(colour, joined);
                EXPECT_TRUE(std::filesystem::exists(engine::AssetPath("sprites/" + art + ".svg"))) << art;
                drawings.insert(art);
            }
            tints.push_back(ChipTint(colour));
        }
        // A set drops duplicates: six colours, each plain and joined, give 12 names only if no two
        // of them are the same.
        EXPECT_EQ(drawings.size(), 2u * colourCount);
        for (const engine::Color tint : tints) EXPECT_EQ(std::ranges::count(tints, tint), 1);
    }
    // The flag is global and would otherwise carry the other style into the tests that run after
    // this one.
    GLOBAL::bCute[DEFINE::GAMETYPE::Quorzel] = false;
}

// The members depend on their order. The folder must exist before the overlay that points into it,
// and both are in place before the driver starts the game; destruction runs the other way round.
class QuorzelScreen : public testing::Test {
protected:
    // Sketches replace this level's file. It lies beyond level 8, where the boosters appear, so
    // sketched boards can use them.
    static constexpr int customLevel = 30;

    static SessionAssistant& Game() { return *SessionAssistant::main; }
    // Asks the live board for the place, so call it after the level has started.
    static engine::Vec2 PointOf(Cell cell) { return FieldAssistant::main->board->StagePointOf(cell); }

    void Start(int level) {
        drive::StartLevel(driver, "qz", level);
        drive::AwaitQuorzelTurn(driver);
    }

    // The file has to be written before the level starts, because the start is what reads it. The
    // move count set here replaces the one that came with the sketch.
    void Start(const Sketch& sketch, int moves = 9) {
        LevelProfile level = Board::Level(sketch);
        level.moveCount = moves;
        engine::ReplaceFile(folder.path / LevelPath(customLevel), FormatLevelProfile(level));
        Start(customLevel);
    }

    // Waits until the turn has played out, so the next line sees a settled board. Tests that need
    // to interrupt a turn draw the path directly instead.
    void Play(const Move& move) {
        drive::DrawQuorzelPath(driver, move);
        drive::AwaitQuorzelTurn(driver);
    }

    void TearDown() override { EXPECT_EQ(engine::LoggedErrorCount(), expectedErrors); }

    TempFolder folder;
    engine::AssetOverlay overlay{folder.path};
    drive::Driver driver{{.debug = true, .pastTutorial = true}};
    // A test that provokes an error raises this; left at 0, a single logged error fails the test.
    int expectedErrors = 0;
};

TEST_F(QuorzelScreen, OneQuickSwipeJoinsEveryChipOnItsWay) {
    Start({.pieces = {"r-b", "r-b", "r-g", "r-y"}, .colourGoals = {9}});
    // Only the two ends are named and the drag is very short, so the two chips in between must be
    // found from the line swept, not from a touch on each.
    driver.Drag(PointOf({0, 0}), PointOf({0, 3}), 0.02f);
    drive::AwaitQuorzelTurn(driver);
    EXPECT_TRUE(driver.Shows("4 / 9"));
    // The moves left: nine less the one just made.
    EXPECT_TRUE(driver.Shows("8"));
    EXPECT_EQ(scGlobal::iInGameGoals["red"], 4);
}

TEST_F(QuorzelScreen, RunningOutOfMovesOffersFiveMoreAndThenTheFailSlide) {
    // Goals are listed by colour number, so this asks for 2 red and 30 green. The single move
    // meets the red goal and leaves green at 0, which runs the level out of moves instead of
    // clearing it.
    Start({.pieces = Picture(7, "r-g-b"), .colourGoals = {2, 30}}, 1);
    Play(leftPair);
    driver.AwaitPopup(POPUP::SLIDE_OUTOFMOVES);
    driver.Press("TouchRetry");
    drive::WatchAd(driver);
    driver.Await("the board", [] { return Game().IsPlaying() && BoardTakesInput(); });
    EXPECT_TRUE(driver.Shows("5"));

    // Spends the five extra moves: two pairs of red from column 0, then three pairs of green from
    // column 2. Each column gives up six chips in all, which is why the picture is seven rows
    // high.
    for (const int x : {0, 0, 2, 2, 2}) Play({{x, 0}, {x, 1}});
    driver.AwaitPopup(POPUP::SLIDE_OUTOFMOVES);
    // The offer does not end the play; it is counted once the player has turned the offer down.
    EXPECT_EQ(GLOBAL::iPlayCnt, 0);
    driver.Press("TouchHome");
    driver.AwaitPopup(POPUP::SLIDE_LEVEL_FAIL);
    // Six reds were joined in all, yet the count shown stops at its goal. Green shows 3 x 2 = 6.
    EXPECT_TRUE(driver.Shows("2 / 2") && driver.Shows("6 / 30"));
}

TEST_F(QuorzelScreen, AStuckBoardIsLostOnceAndItsRetryPlaysOn) {
    Start({.pieces = {"r-b", "r-g"}});
    for (int round = 1; round <= 2; ++round) {
        Play(leftPair);
        driver.Await("the fail slide", [&] { return driver.Popup() == POPUP::SLIDE_LEVEL_FAIL; });
        drive::CloseAdIfAny(driver);
        // One more per round: a loss counted twice would already read 2 in the first round.
        EXPECT_EQ(GLOBAL::iPlayCnt, round);
        driver.PressWhenReady("TouchRetry");
        drive::AwaitLevelStart(driver);
    }
}

TEST_F(QuorzelScreen, ARestartInMidTurnOrMidShuffleLeavesAPlayableBoard) {
    Start({.pieces = {"r-b-g", "r-y-b"}, .colourGoals = {3}});
    // Once the reds are gone two blues remain apart, so the board has to shuffle. After 2 frames
    // the turn is still under way, after 60 the shuffle is running; the assertion below makes sure
    // both moments were really hit.
    for (const int frames : {2, 60}) {
        drive::DrawQuorzelPath(driver, leftPair);
        driver.Step(frames);
        ASSERT_EQ(Game().shuffler.has_value(), frames > 2);
        driver.Press("TouchChangeSkin");
        drive::AwaitLevelStart(driver);
        EXPECT_TRUE(driver.Shows("0 / 3"));
        // Whatever the interrupted turn had blocked must be free again, or the new board would
        // ignore the player.
        EXPECT_TRUE(Game().IsPlayersTurn() && Game().CanIWait() && GLOBAL::bTouch);
    }
}

TEST_F(QuorzelScreen, TheBoardTakesNoInputUnderAPopup) {
    Start({.pieces = {"r-b", "r-b"}});
    driver.Down(PointOf({0, 0}));
    driver.Move(PointOf({0, 1}));
    driver.Back();
    driver.AwaitPopup(POPUP::SLIDE_QUITTHEGAME);
    // The path was begun before the popup opened. Lifting the finger must not play it, nor may a
    // new path be drawn underneath.
    driver.Up();
    drive::DrawQuorzelPath(driver, leftPair);
    EXPECT_EQ(Game().UsedMoves(), 0);
}

TEST_F(QuorzelScreen, BoostersCostOneEachAndNoMove) {
    Start({.pieces = {"c-b-g", "1-b-g", "r-y-y"}, .colourGoals = {5}});
    driver.Press("TouchItem:0");
    // With the hammer armed this press must do nothing, so the shuffler count below stays at 3.
    driver.Press("TouchItem:1");
    // The top left cell, the c of the first row. The refused blow is not charged and leaves the
    // hammer armed for the next tap.
    driver.Tap(PointOf({0, 2}));
    EXPECT_EQ(scGlobal::iHammer, 3) << "sugar cannot be smashed";
    EXPECT_EQ(scGlobal::iShuffler, 3) << "the hammer was armed";
    driver.Tap(PointOf({0, 0}));
    drive::AwaitQuorzelTurn(driver);
    EXPECT_EQ(Game().goals[0].done, 1);
    // Read from the saves and not from the global, to show that the cost was stored. The default
    // of -1 tells a missing key from a real count.
    EXPECT_EQ(engine::Saves().Load("iHammer", -1), 2);

    // A lone chip is no path either, so this tap costs neither a hammer nor a move.
    driver.Tap(PointOf({2, 0}));
    EXPECT_EQ(scGlobal::iHammer, 2) << "one blow disarms it";
    EXPECT_EQ(Game().UsedMoves(), 0);
}

TEST_F(QuorzelScreen, AHammerArmedInTheMiddleOfAPathIsNotSpentOnIt) {
    Start({.pieces = {"r-b-g", "r-b-g"}, .colourGoals = {5}});
    driver.Down(PointOf({0, 0}));
    driver.Move(PointOf({0, 1}));
    // A second finger, number 1, presses the hammer while finger 0 still holds the path.
    driver.Down(engine::StagePoint(*ControlAssistant::main->hammer->object), 1);
    driver.Up(1);
    ASSERT_TRUE(Game().IsItemHammerClick);
    // Ends the path of finger 0. It counts as an ordinary move even though the hammer is armed by
    // now.
    driver.Up();
    EXPECT_EQ(scGlobal::iHammer, 3);
    EXPECT_EQ(Game().UsedMoves(), 1);
}

TEST_F(QuorzelScreen, AnEmptyBoosterOpensItsShop) {
    // No sketch is written, so this is the level's own file and not a custom board.
    Start(customLevel);
    for (int left = 2; left >= 0; --left) {
        driver.Press("TouchItem:1");
        driver.Step(2);
        // This second press comes two frames later, while the first shuffle is still running, and
        // must not cost another: the stock goes 3, 2, 1, 0.
        driver.Press("TouchItem:1");
        drive::AwaitQuorzelTurn(driver);
        EXPECT_EQ(engine::Saves().Load("iShuffler", -1), left);
    }
    EXPECT_EQ(Game().UsedMoves(), 0);

    driver.Console("cash 1000");
    // With none left the same button leads to the shop.
    driver.Press("TouchItem:1");
    driver.AwaitPopup(POPUP::POPUP_SHOP_ITM_SHUFFLE);
    driver.Press("TouchBuyItem:0");
    driver.Wait(0.5f);
    // Asserted first, because the text looked for below is built from this count.
    ASSERT_GT(scGlobal::iShuffler, 0);
    EXPECT_TRUE(driver.Shows(std::to_string(scGlobal::iShuffler)));
}

TEST_F(QuorzelScreen, SkipAndBoostersComeWithLevelEight) {
    Start(7);
    EXPECT_FALSE(driver.CanPress("TouchLevelSkip") || driver.CanPress("TouchItem:0"));
    Start(8);
    driver.Press("TouchLevelSkip");
    drive::WatchAd(driver);
    driver.AwaitPopup(POPUP::SLIDE_LEVEL_CLEAR);
    // A skip counts as one finished play.
    EXPECT_EQ(GLOBAL::iPlayCnt, 1);
}

TEST_F(QuorzelScreen, EveryTutorialStepCanBeFollowed) {
    for (int level = 1; level <= 7; ++level) {
        Start(level);
        // The steps are looked up from 0, the levels from 1.
        for (const TutorialStep& step : TutorialSteps(level - 1)) {
            EXPECT_TRUE(driver.Shows(engine::Localize(step.textKey))) << step.textKey;
            // A step without a path is text only; there is nothing to draw and the level's walk
            // ends here.
            if (step.path.empty()) break;
            const int movesBefore = Game().UsedMoves();
            Play(step.path);
            // The path must be accepted by the real board at exactly the cost of one move, which
            // catches a tutorial that no longer fits its level.
            EXPECT_EQ(Game().UsedMoves(), movesBefore + 1) << step.textKey;
            EXPECT_FALSE(driver.Shows(engine::Localize(step.textKey))) << step.textKey;
        }
    }
}

TEST_F(QuorzelScreen, MissingTheTutorialsGoalStartsTheLevelOver) {
    Start(4);
    Play(leftPair);
    driver.AwaitPopup(POPUP::POPUP_TUTO_RETRY);
    driver.Press("TouchRetry");
    drive::AwaitLevelStart(driver);
    EXPECT_TRUE(driver.Shows(engine::Localize("QuorzelTutorialOneMove")));
    EXPECT_EQ(Game().UsedMoves(), 0);
}

TEST_F(QuorzelScreen, ABadLevelLetsThePlayerLeave) {
    engine::ReplaceFile(folder.path / LevelPath(9), "{}");
    // Not through Start, which would wait for a turn that a level without a board never reaches.
    driver.Console("game qz 9");
    driver.PressWhenReady("TouchLeave");
    EXPECT_EQ(GLOBAL::CurrentSceneIdx, DEFINE::SCENE::NEW_LOBBY);
    // The empty file is logged as one error. The good level started next must add none.
    expectedErrors = 1;
    Start(10);
    EXPECT_TRUE(Game().IsPlaying());
}

TEST_F(QuorzelScreen, TheStageRecordIsWrittenOnceAndOpensStagesByStars) {
    Start(1);
    engine::Store& saves = engine::Saves();
    EXPECT_TRUE(saves.KeyExists("QZ_SAVE_DATA_STORE_x12345") && saves.KeyExists("iLevelScore_4_24"));
    saves.Save("iCurLevel0", 25);
    saves.Save("iLevelData_0_24", 1);
    // One star short of the threshold and exactly on it. The current stage reads 1 both times, so
    // the star count decides the unlocking alone.
    for (const int stars : {29, 30}) {
        saves.Save("iStageStar0", stars);
        // The values were written to the saves directly; the globals checked below follow only
        // when they are loaded again.
        QZ::Manager::scDataManager::LoadPlayData();
        EXPECT_EQ(scGlobal::STAGE_UNLOCK[1], stars == 30);
        EXPECT_EQ(scGlobal::iCurStage, 1);
    }
}

} // namespace
} // namespace match3
