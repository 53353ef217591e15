/*
 * Drives the level test, stand-alone and endless scenes by pressing buttons by name, then checks
 * what is shown, the globals and the saved data. Several tests end with a restart, because only
 * then can values kept in the save be told from values that merely stayed in memory. The search
 * for winnable reverse levels needs no scene and plays on a Playground directly.
 */
#include <gmock/gmock.h>

#include "drive/players/players.h"
#include "drive/replay.h"
#include "framework/framework.h"
#include "games/pillar/editor/level_test.h"
#include "games/pillar/endless/endless_game.h"
#include "games/pillar/saved_data.h"
#include "games/pillar/standalone/progress.h"
#include "levels/pillar/playground.h"

namespace {

using Data::SavedData;
using DEFINE::MODE;
using drive::Driver;
using pillar::LevelField;

// Returns once the result can be left, whether the level was won or lost, so the caller has to
// check which it was.
void PlayStandAloneLevel(Driver& driver, const std::string& touches) {
    driver.Await("a new level", [] { return LevelField::IsPlaying(); });
    drive::PlayFlumpet(driver, touches);
    driver.Await("the result", [&] { return driver.CanPress("moveToSelect"); });
}

TEST(FlumpetLevelTest, PlaysAnyLevelAndLeavesTheSaveAlone) {
    Driver driver({.scene = "FlumpetLevelTest", .pastTutorial = true});
    drive::AwaitLevelStart(driver);
    // Read before the win, so that a reward reaching the save would show as a difference after the
    // restart.
    const auto coins = GLOBAL::lCoin;
    drive::WinLevel(driver, "fmp", drive::LoadSolutions("fmp").at(1).input);
    driver.PressWhenReady("NextLevel");
    drive::AwaitLevelStart(driver);
    EXPECT_EQ(LevelField::current->itemsToGet, 3);

    // Asking for level 500 must not leave the scene without a level: after the refresh level 1 is
    // being played.
    Game::Editor::Chaser::FMPLevelEditor::Inst->Level = 500;
    driver.PressWhenReady("RefreshLevel");
    driver.Step(2);
    EXPECT_TRUE(LevelField::IsPlaying());
    EXPECT_EQ(GLOBAL::iSelectLevel, 1);

    // The level won above must have left no trace in the save: same coins, no progress and no
    // counted start.
    driver.Restart();
    drive::AwaitLevelStart(driver);
    EXPECT_EQ(GLOBAL::lCoin, coins);
    EXPECT_EQ(GLOBAL::iGameLevel[DEFINE::GAMETYPE::Flumpet], 0);
    EXPECT_EQ(SavedData::Instance().playStartCount, 0);
}

TEST(FlumpetStandAlone, RunsFromTheTitleToTheResultAndKeepsItsOwnProgress) {
    Driver driver({.scene = "FlumpetStandAlone", .pastTutorial = true});
    driver.PressWhenReady("TouchLeft");
    EXPECT_EQ(GLOBAL::iMode, MODE::MODE3);
    driver.PressWhenReady("TouchRight");
    EXPECT_EQ(GLOBAL::iMode, MODE::CLASSIC);
    // Turned off here so that the offer to turn it on again, after the restart, proves that the
    // setting was kept.
    driver.PressWhenReady("setSoundInactive");
    const auto coins = GLOBAL::lCoin;

    driver.PressWhenReady("moveToGame");
    driver.PressWhenReady("selectLevel:1"); // Locked.
    // Gives the locked level time to open by mistake; level 0 can be selected next only if the
    // selection is still there.
    driver.Wait(1);
    driver.Press("selectLevel:0");
    PlayStandAloneLevel(driver, drive::LoadSolutions("fmp").at(1).input);
    EXPECT_TRUE(driver.Shows("LEVEL CLEAR!"));
    driver.PressWhenReady("showRanking");
    driver.PressWhenReady("nextLevel");
    PlayStandAloneLevel(driver, "L600");
    EXPECT_TRUE(driver.Shows("LEVEL FAILED"));
    // Level 0 was cleared and nextLevel pressed, so the result has to name the level opened after
    // it.
    EXPECT_EQ(Data::GameResult::Last->levelCode, "r01");
    driver.PressWhenReady("replay");
    PlayStandAloneLevel(driver, "L600");
    driver.PressWhenReady("moveToSelect");
    driver.Await("the title", [&] { return driver.Shows("1/160"); });
    EXPECT_EQ(engine::LoggedErrorCount(), 0);

    driver.Restart();
    driver.Await("the title", [&] { return driver.Shows("1/160") && driver.CanPress("setSoundActive"); });
    // One execution for the first start and one for the restart.
    EXPECT_EQ(SavedData::Instance().executionCount, 2);
    // Progress made in the stand-alone game must not reach the coins or the level count of the
    // main game.
    EXPECT_EQ(GLOBAL::lCoin, coins);
    EXPECT_EQ(GLOBAL::iGameLevel[DEFINE::GAMETYPE::Flumpet], 0);
}

TEST(FlumpetStandAlone, TheLastLevelOfAModeOpensNoFurtherOne) {
    Driver driver({.scene = "FlumpetStandAlone", .pastTutorial = true});
    driver.PressWhenReady("TouchLeft");
    // Indices start at 0, so this marks the last level of the mode as reached without playing the
    // ones before it. Clearing it must leave the value alone, as one more would point past the
    // end.
    const int last = GLOBAL::iLevel[MODE::MODE3] = pillar::LevelCount(MODE::MODE3) - 1;
    driver.PressWhenReady("moveToGame");
    driver.PressWhenReady("selectLevel:" + std::to_string(last));
    driver.Await("the level", [] { return LevelField::IsPlaying(); });
    EXPECT_TRUE(LevelField::current->leftPillar->invertControl);
    // Cleared by a direct call, so the test depends on no solution for this level.
    LevelField::current->GameClear();
    driver.Await("the result", [&] { return driver.CanPress("moveToSelect"); });
    EXPECT_FALSE(driver.CanPress("nextLevel"));
    EXPECT_EQ(GLOBAL::iLevel[MODE::MODE3], last);

    driver.PressWhenReady("moveToSelect");
    driver.PressWhenReady("moveToGame");
    driver.PressWhenReady("selectLevel:0");
    driver.PressWhenReady("replayGame");
    driver.Wait(1);
    driver.PressWhenReady("backToTitle");
    driver.Await("the title", [&] { return driver.CanPress("moveToGame"); });
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

TEST(FlumpetStandAlone, EveryReverseLevelCanBeWonWithOneFinger) {
    pillar::Playground ground;
    // No mode is chosen in a menu here, so the flag for reversed control is set by hand before the
    // games start.
    GLOBAL::bRevers = true;
    engine::Rng rng(1);
    for (int index = 0; index < pillar::LevelCount(MODE::MODE3); ++index) {
        const pillar::Level level = pillar::LoadLevel(index);
        bool won = false;
        // Tries up to 3000 random games a level and stops at the first win. Each has 16 touches,
        // holding one of the first three Hand values for a random number of frames. With the fixed
        // seed the search runs the same way each time.
        for (int game = 0; game < 3000 && !won; ++game) {
            pillar::Touches touches(16);
            for (auto& touch : touches) touch = {static_cast<pillar::Hand>(rng.Below(3)), rng.Range(12, 70)};
            ground.Start(level, level.scaleMin);
            won = ground.Play(touches) == pillar::Outcome::Won;
        }
        EXPECT_TRUE(won) << index;
    }
}

TEST(FlumpetEndless, PlaysToGameOverAndKeepsTheBestScoreAndTheTutorial) {
    using PX::Game::GameControl, PX::Game::PlayerBehavior;
    Driver driver({.scene = "FlumpetEndless", .pastTutorial = true});
    driver.PressWhenReady("moveToGame");
    driver.Await("the tutorial", [&] { return driver.Shows("Hold to tilt"); });
    const engine::Ref<PlayerBehavior> ball = engine::FindComponent<PlayerBehavior>();
    // Nothing is touched for these 420 frames: no fish may sink to -1, and the ball must score by
    // itself.
    for (int frame = 0; frame < 7 * 60; ++frame) {
        driver.Step();
        for (const auto* fish : engine::FindComponents<PX::Game::ItemBehavior>())
            ASSERT_GT(fish->object->position.y, -1) << "it fell through the plank";
    }
    EXPECT_GT(ball->score, 0);
    // Brings the score to exactly 100, however much was scored so far, so that the scale is
    // checked at known scores: 0.8 at 100 and 0.5 at 300.
    ball->increaseScore(100 - ball->score);
    EXPECT_FLOAT_EQ(ball->object->scale.x, 0.8f);
    ball->increaseScore(200);
    EXPECT_FLOAT_EQ(ball->object->scale.x, 0.5f);

    driver.Down({0, 0});
    driver.Await("the game to end", [] { return !GameControl::isPlaying(); });
    // Taken once the game is over, since this is the best score that has to be shown after the
    // restart.
    const int score = ball->score;
    driver.Up();
    driver.PressWhenReady("replay");
    driver.Await("a new game", GameControl::isPlaying);
    // No finger is down in this second game, so it has to end without the player's doing.
    driver.Await(
        "a blade to end it", [] { return !GameControl::isPlaying(); }, 300);
    EXPECT_EQ(SavedData::Instance().playFinishCount, 2);
    EXPECT_EQ(engine::LoggedErrorCount(), 0);

    driver.Restart();
    driver.Await("the best score", [&] { return driver.Shows(std::to_string(score)); });
    driver.PressWhenReady("moveToGame");
    driver.Await("a new game", GameControl::isPlaying);
    // A few frames give the tutorial a chance to appear, as its absence in the very first frame
    // would prove little.
    driver.Step(5);
    EXPECT_FALSE(driver.Shows("Hold to tilt"));
}

} // namespace
