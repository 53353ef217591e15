/*
 * Plays whole levels through the driver, with taps, drags and popups as a player would meet them,
 * and then looks at the board, the globals and the saved statistics. A test enters either a
 * shipped level by number or a level of its own, which is put in the place of level 1 first.
 * PlayShot is used where a shot should run its course, and a bare drag where something must
 * interrupt it.
 */
#include <gmock/gmock.h>

#include "drive/outside_services.h"
#include "playing.h"
#include "support/level_events.h"

namespace ballshot {
namespace {

using drive::PlayShot;

class Glimmerax : public testing::Test {
protected:
    void Enter(int level = 1) {
        driver.Console(fmt::format("game gm {}", level));
        driver.AwaitPopup(POPUP::SLIDE_LEVEL);
        AwaitTurn(driver);
    }

    // The file has to be in place before the scene loads level 1, hence the order.
    void Enter(const GmLevel& level) {
        file.emplace(level);
        Enter();
    }

    // The answer may share its name with the HUD button, as TouchRetry does, so the popup must be
    // open before it is pressed.
    void Confirm(std::string_view hudButton, POPUP slide, std::string_view answer) {
        driver.PressWhenReady(hudButton);
        driver.AwaitPopup(slide);
        driver.PressWhenReady(answer);
    }

    // Declared before the driver, so the level file is still there while the driver shuts down.
    std::optional<FirstLevelFile> file;
    drive::Driver driver{{.debug = true, .pastTutorial = true}};
};

TEST_F(Glimmerax, TheLastMoveStillClearsAndTheStarsAreJoined) {
    // One star has nothing to join, two need one line, and three make a closed triangle.
    for (const auto& [stars, segments] : {std::pair{1, 0}, {2, 1}, {3, 3}}) {
        driver.Restart();
        file.reset();
        Enter(Lane(stars, 1));
        const int plays = GLOBAL::iPlayCnt;
        PlayShot(driver, upTheLane);
        EXPECT_EQ(driver.Popup(), POPUP::POPUP_CLEAR);
        EXPECT_TRUE(scGlobal::bGameEnd);
        driver.AwaitPopup(POPUP::SLIDE_LEVEL_CLEAR);
        EXPECT_EQ(Board()._drawnLines.size(), segments);
        EXPECT_EQ(GLOBAL::iPlayCnt, plays + 1);
    }
    // Restarting first means that the statistics below are read back from the save.
    driver.Restart();
    // The three clears collect 1 + 2 + 3 stars, and the best single shot takes 3.
    EXPECT_EQ(SaveData::cumulativeScore, 6);
    EXPECT_EQ(SaveData::bestSingleShotScore, 3);
    // There are four restarts, but only three runs entered the game, and those are what is
    // counted.
    EXPECT_EQ(SaveData::appExecuted, 3);
}

TEST_F(Glimmerax, RunningOutOfMovesFailsWithoutCountingAPlayAndRetryStartsOver) {
    GmLevel level = Lane(3, 2);
    level.StarPosition[2] = {9, 14, 0}; // Out of the way of both shots.
    Enter(level);
    PlayShot(driver, upTheLane);
    EXPECT_TRUE(Board().IsPlaying()) << "a move is left";
    PlayShot(driver, miss);
    driver.AwaitPopup(POPUP::SLIDE_LEVEL_FAIL);
    EXPECT_TRUE(driver.Shows("1 / 3"));
    EXPECT_EQ(GLOBAL::iPlayCnt, 0);

    driver.PressWhenReady("TouchRetry");
    AwaitTurn(driver);
    EXPECT_EQ(Board()._restDiamondsToCollect, 3);
    EXPECT_EQ(Board().iRemainMoves, 2);
    EXPECT_EQ(Board()._ballToShoot->scale.x, 1);
}

// Two balls that grow into a star from either side enter it in the same physics step.
TEST_F(Glimmerax, AStarTouchedByTwoBallsAtOnceCountsOnce) {
    GmLevel level = Lane(2, 1);
    level.BallPosition = {{{-2.2f, 0, 0}, {2.2f, 0, 0}}};
    level.StarPosition[0] = {0, 0, 0};
    level.StarPosition[1] = {9, 14, 0};
    Enter(level);
    // Counting each touch would take both stars off the count and clear the level with the far one
    // untouched.
    EXPECT_EQ(Board()._restDiamondsToCollect, 1);
    EXPECT_EQ(SaveData::cumulativeScore, 1);
}

TEST_F(Glimmerax, HintsFollowTheFirstDragAndAShortOneSpendsNoMove) {
    Enter();
    EXPECT_TRUE(driver.Shows("Drag back to aim!"));
    driver.Down({0, 0});
    driver.Move({0, -100});
    EXPECT_FALSE(driver.Shows("Drag back to aim!"));
    EXPECT_TRUE(driver.Shows("Let go to shoot!"));
    EXPECT_TRUE(engine::FindObject("Arrow"));
    // Easing the pull back to 1.5 units brings it under the length that shoots, so the arrow goes
    // and the release costs nothing.
    driver.Move({0, -1.5f * pixelsPerUnit});
    EXPECT_FALSE(engine::FindObject("Arrow"));
    driver.Up();
    EXPECT_FALSE(driver.Shows("Let go to shoot!"));
    EXPECT_EQ(Board().MovesUsed(), 0);

    // Nor does an aim that a popup interrupts.
    driver.Down({0, 0});
    driver.Move({0, -100});
    driver.Back();
    driver.AwaitPopup(POPUP::SLIDE_QUITTHEGAME);
    // The finger lifts only after the popup has opened, and this late release must not fire the
    // aim.
    driver.Up();
    EXPECT_EQ(SaveData::shotsTaken, 0);
}

TEST_F(Glimmerax, ARetryKeepsTheFirstHintUntilItIsAnsweredAndASkipTakesItAway) {
    const auto retry = [this] {
        Confirm("TouchRetry", POPUP::SLIDE_RETRY, "TouchRetry");
        AwaitTurn(driver);
    };
    Enter();
    retry();
    // Nothing has been dragged yet, so the hint is still owed. The short drag below answers it
    // even though it spends no move.
    EXPECT_TRUE(driver.Shows("Drag back to aim!"));
    driver.Drag({0, 0}, {0, -pixelsPerUnit}); // Too short to shoot.
    retry();
    EXPECT_FALSE(driver.Shows("Drag back to aim!") || driver.Shows("Let go to shoot!"));

    driver.Restart();
    Enter();
    driver.PressWhenReady("TouchLevelSkip");
    drive::WatchAd(driver);
    driver.AwaitPopup(POPUP::SLIDE_LEVEL_CLEAR);
    EXPECT_FALSE(driver.Shows("Drag back to aim!"));
    driver.PressWhenReady("TouchNext");
    AwaitTurn(driver);
    // The index counts from zero, so 1 is the second level.
    EXPECT_EQ(GLOBAL::iSelectLevel, 1);
    EXPECT_FALSE(driver.Shows("Drag back to aim!"));
}

TEST_F(Glimmerax, SwappingOpensAfterTheFirstShotAndCountsInEveryLaterOne) {
    Enter(Lane(1, 9));
    const Vec2 other{-9, 12};
    driver.Tap(OnStage(other));
    // The ball to shoot is still at its starting place, as the tap came before any shot.
    EXPECT_EQ(Vec2(Board()._ballToShoot->position), Vec2(0, -12));
    PlayShot(driver, miss);
    const Vec2 rest = Board()._ballToShoot->position;
    // Tapping the ball that is already chosen is not a swap.
    driver.Tap(OnStage(rest));
    EXPECT_EQ(Board()._thisLevelBallSwapped, 0);
    driver.Tap(OnStage(other));
    EXPECT_EQ(Vec2(Board()._ballToShoot->position), other);
    // The balls trade places: the second in the list now stands where the first came to rest.
    EXPECT_EQ(Vec2(Board()._fixedDragAppliedBodies[1]->object->position), rest);
    PlayShot(driver, miss);
    PlayShot(driver, miss);
    EXPECT_EQ(SaveData::shotsTaken, 3);
    // There was one swap, but both shots after it count, not just the next.
    EXPECT_EQ(SaveData::swapShotsTaken, 2);
    EXPECT_EQ(SaveData::playCount, 1);
}

TEST_F(Glimmerax, AShotReplaysBitForBitAfterARetryInMidFlightAtAnyPhase) {
    Enter(56);
    const auto play = [this] {
        PlayShot(driver, {0, {37, -171}});
        return PositionsOf(Board()._inGameTheme->dynamicObjects);
    };
    const auto firstVisit = play();
    // Waiting 0 to 5 extra steps shifts the shot against any cycle that runs on through the retry.
    // Positions are compared exactly, so the smallest drift shows.
    for (int phase = 0; phase < 6; ++phase) {
        driver.Drag({0, 0}, {120, 130});
        Confirm("TouchRetry", POPUP::SLIDE_RETRY, "TouchRetry");
        AwaitTurn(driver);
        // A body still awake could carry motion from the broken-off shot into the replay.
        EXPECT_FALSE(AnyAwake(Board()._fixedDragAppliedBodies));
        driver.Step(phase);
        EXPECT_EQ(play(), firstVisit);
    }
}

TEST_F(Glimmerax, ASkipInMidFlightEndsTheLevelOnceAndIsReportedAsASkip) {
    const auto events = LevelEvents::Install();
    Enter(Lane(2, 1));
    driver.Drag({0, 0}, miss.drag);
    driver.Press("TouchLevelSkip");
    drive::WatchAd(driver);
    driver.AwaitPopup(POPUP::SLIDE_LEVEL_CLEAR);
    // The shot in flight was the only move and a miss. Six seconds let it run out, when it could
    // otherwise end the level again as a failure.
    driver.Wait(6);
    EXPECT_EQ(driver.Popup(), POPUP::SLIDE_LEVEL_CLEAR);
    EXPECT_EQ(PopupMgr::Inst->OpenCount(), 1);
    EXPECT_EQ(GLOBAL::iPlayCnt, 1);
    EXPECT_THAT(events->seen, testing::ElementsAre("skip 1"));
}

TEST_F(Glimmerax, ARestartStopsTheOldClearSequence) {
    Enter(Lane(3, 1));
    PlayShot(driver, upTheLane);
    // The clear popup is up but its sequence has not finished. Anything of it that outlived the
    // reset would show within the wait as a popup, a line or the end flag.
    PopupMgr::Inst->HidePopup();
    Board().reset();
    driver.Wait(6);
    EXPECT_EQ(driver.Popup(), std::nullopt);
    EXPECT_TRUE(Board()._drawnLines.empty());
    EXPECT_FALSE(scGlobal::bGameEnd);
}

TEST_F(Glimmerax, SwipesElsewhereShootNothingAndALeftShotNeverLands) {
    Enter(Lane(2, 1));
    // This is the one real shot, and the level is left while it flies. It must not use up a move
    // on the next visit.
    driver.Drag({0, 0}, {175, 0});
    Confirm("TouchHome", POPUP::SLIDE_QUITTHEGAME, "TouchQuit");
    driver.Await("the lobby", [] { return GLOBAL::CurrentSceneIdx == DEFINE::SCENE::NEW_LOBBY; });
    Enter();
    Confirm("TouchHome", POPUP::SLIDE_QUITTHEGAME, "TouchQuit");
    driver.Wait(1);
    // The level has been left again, so this swipe must not reach its board.
    driver.Drag({0, 0}, {0, -175});
    EXPECT_EQ(SaveData::shotsTaken, 1);
    EXPECT_EQ(Board().MovesUsed(), 0);
}

TEST_F(Glimmerax, TheCheatWritesZeroButNeverForgetsTheSeenThemes) {
    SaveData::cumulativeScore = 9;
    SaveData::playCount = 4;
    engine::Build(engine::CreateObject("Scene"), "Cheat", [](engine::Object& root) {
        auto& cheat = root.Add<Game::Test::SaveDataCheat>();
        // Fields left unset are not written, so playCount keeps its 4, while a 0 that is set does
        // overwrite the score. seenThemes ends at 1 in spite of its 0.
        cheat.cumulativeScore = cheat.seenThemes = 0;
    });
    EXPECT_EQ(SaveData::cumulativeScore, 0);
    EXPECT_EQ(SaveData::playCount, 4);
    EXPECT_EQ(SaveData::seenThemes, 1);
}

TEST_F(Glimmerax, ABrokenLevelIsNamedAndCanBeLeft) {
    file.emplace("{\"iLevel\": 1}");
    driver.Console("game gm 1");
    driver.Wait(1);
    // Aiming at a board without a level must not log a second error.
    driver.Drag({0, 0}, {0, -175});
    EXPECT_EQ(engine::LoggedErrorCount(), 1);
    EXPECT_TRUE(
        std::ranges::any_of(engine::RecentLog(), [](auto& line) { return line.text.starts_with(LevelPath(1)); }));
    driver.PressWhenReady("TouchLeave");
    EXPECT_EQ(GLOBAL::CurrentSceneIdx, DEFINE::SCENE::NEW_LOBBY);
}

TEST_F(Glimmerax, ALastStarReachedAtACrawlEarnsTheBonus) {
    GmLevel level = Lane(1, 2);
    Enter(level);
    PlayShot(driver, upTheLane);
    EXPECT_FALSE(Board()._thisLevelLastSecondSaved);

    // The first run shows where the ball stops. The star now goes where the two rims would overlap
    // by 0.1 at that point, so the ball touches it only in its last tenth of a unit, when almost
    // still.
    level.StarPosition[0].y = Board()._ballToShoot->position.y + ballRadius + starRadius - 0.1f;
    driver.Restart();
    file.reset();
    Enter(level);
    driver.Drag({0, 0}, upTheLane.drag);
    EXPECT_TRUE(driver.WaitFor([this] { return driver.Shows("Just made it!"); }));
}

} // namespace
} // namespace ballshot
