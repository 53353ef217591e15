/*
 * Plays small sketched levels in the running game and compares the position after the moves as a
 * line of text. The fixture writes a sketch over one level, starts it, plays the moves and waits
 * until the game offers moves or shows a popup. Most rules are rows of one table; the other tests
 * deal with what surrounds a turn, such as popups, adverts, restarts, skins and the tutorial hand.
 * Where a test has to act in the middle of a wave, it plays the moves without waiting for the turn
 * to end.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drive/outside_services.h"
#include "drive/players/players.h"
#include "drive/replay.h"
#include "engine/render/sprite.h"
#include "framework/framework.h"
#include "games/chase/game_control.h"
#include "games/chase/setup_data.h"
#include "games/common/objective_setter.h"
#include "level_folder.h"
#include "levels/chase/sketch.h"
#include "support/level_events.h"

namespace {

using namespace Game::Chaser;
using DEFINE::POPUP;
using levels::chase::Sketch;
using testing::ElementsAre;

class ChaseGame : public testing::Test {
protected:
    // The level that Start overwrites; a sketch never needs a number of its own.
    static constexpr int number = 5;

    static ChaserGameControl& Game() { return *ChaserGameControl::Inst; }
    // A turn ends either with new moves on offer or with a popup, so waiting for the moves alone
    // would hang after a win or a loss.
    bool Settled() const { return Game().OffersMoves() || driver.Popup(); }

    // The file must be written before the level starts, because the game reads it then.
    void Start(const Sketch& sketch, Data::ChaserLevelData data = {}) {
        LevelRecord level = levels::chase::FromSketch(sketch);
        level.data = std::move(data);
        levels.Write(number, level);
        drive::StartLevel(driver, "px", number);
    }

    void Play(const std::string& moves) {
        drive::PlayPellimor(driver, moves);
        driver.Await("the turn to end", [this] { return Settled(); });
    }

    // Such as "b1 x2 | c1:1 | a1 c1": the player with the moves left in the turn, the enemies, and what is offered.
    // After a loss, "lost | b1:2": where the enemies stopped.
    std::string Position() const {
        // Only these two popups replace the position. With another one open, such as the offer of
        // more moves, the board is still described.
        if (driver.Popup() == POPUP::POPUP_CLEAR) return "won";
        if (driver.Popup() == POPUP::POPUP_FAILED) return "lost |" + Enemies();
        std::string text =
            fmt::format("{} x{} |", CellName(Game()._playerEntity->livingCellData->id), Game().remainingPlayerMoves);
        text += Enemies() + " |";
        for (const auto& offer : Game()._availablePlayerMoveSelections) text += " " + CellName(offer->linkedCell->id);
        return text;
    }

    static std::string Enemies() {
        std::string text;
        // The foes come in the order of the game's list, so an expected text with several foes
        // depends on that order too.
        for (const auto& enemy : Game()._enemyEntities)
            text += fmt::format(" {}:{}", CellName(enemy->livingCellData->id), enemy->moveCounterLabel->GetText());
        return text;
    }

    // Declared before the driver, so the folder is in place when the game starts and outlives it.
    LevelFolder levels;
    drive::Driver driver{{.debug = true, .pastTutorial = true}};
    std::shared_ptr<LevelEvents> events = LevelEvents::Install();
};

// Each case plays a sketch from the start. In the first, the player on a1 takes the foe of power 2
// on b1 and has two moves left, so the foe on e1 has not stirred yet.
TEST_F(ChaseGame, PlaysByTheRules) {
    // A sketch lists its top row first, and every second character is a cell: in "o-P-o-o-2" the
    // player is on b1 and the foe on e1. After the move to a1 the foe takes two steps, e1 to d1 to
    // c1.
    const struct {
        const char* what;
        // When a wave catches the player, it stops there: the foe from e2 is left on d2 after one
        // step, though its power would give it two.
        Sketch board;
        // Moves are cells parted by blanks, and "pass" gives the turn to the foes. On the trap
        // board two waves would carry a foe of power 2 four steps, from e3 to a3; the step lost on
        // c3 leaves it on b3.
        const char* moves;
        const char* position;
    } cases[] = {
        {"a capture earns the foe's power in moves", {"P-2-o-o-1"}, "b1", "b1 x2 | e1:1 | a1 c1"},
        {"a strong foe takes two steps", {"o-P-o-o-2"}, "a1", "a1 x1 | c1:2 | b1"},
        {"and may catch with the first", {"P-o-2"}, "b1", "lost | b1:2"},
        {"a catch ends the wave", {"o-o-o-o-2", "|", "P-o-2"}, "b1", "lost | b1:2 d2:2"},
        {"foes that meet merge", {"      1", "      |", "P-o-o-o-1"}, "b1", "b1 x1 | d1:2 | a1 c1"},
        {"a foe with steps left passes through",
         {"      1  ", "      |  ", "o-P-o-o-2"},
         "a1",
         "a1 x1 | c1:2 d1:1 | b1"},
        {"a foe with no way stands still", {"P-o 1-o"}, "b1", "b1 x1 | c1:1 | a1"},
        {"a pass lets the foes move", {"P-o-1"}, "pass", "a1 x1 | b1:1 | b1"},
        {"a warp captures at its far end", {"o-o-W-1 1", "|", "P-W"}, "pass b1", "c2 x1 | e2:1 | b2 d2"},
        {"foes ignore warps", {"P-o-o-W-1", "|", "W"}, "b2", "b2 x1 | d2:1 | a2 c2"},
        {"a trap falls once it is left", {"P-T-o-o 1"}, "b1 c1", "c1 x1 | e1:1 | d1"},
        {"a strong foe loses a step on a trap", {"o-o-T-o-2", "|", "o", "|", "P-o"}, "b1 a1", "a1 x1 | b3:2 | b1 a2"},
        {"a chain of slides ends on a free cell", {"    o 1", "    |", "P->-^"}, "b1", "c2 x1 | d2:1 |"},
        {"a lock refuses without its key", {"K-P-j 1"}, "c1 b1 a1", "b1 x1 | d1:1 | a1 c1"},
        {"one key opens two locks", {"K-K-P-k 1"}, "d1 c1 b1 a1", "a1 x1 | e1:1 | b1"},
        {"crossing cannons hit a foe once", {"  D   1", "  |", "R-o-1", "  |", "P-o-o"}, "pass", "a1 x1 | d3:1 | b1"},
        {"a cannon hits the player", {"R-o 1", "  |", "  P"}, "b2", "lost | c2:1"},
        {"but not on the slide that was ridden", {"  o 1", "  |", "R-^", "  |", "  P"}, "b2", "b3 x1 | c3:1 |"},
        {"nor on the warp that was entered", {"R-W 1", "  |", "  P W"}, "b2", "c1 x1 | c2:1 |"},
        {"a cannon's line ends at a fallen trap",
         {"R-T-o 1", "  | |", "  2 o", "  |", "  P"},
         "b2 b3 c3",
         "c3 x1 | d3:1 | c2"},
        {"a cannon may win the level", {"R-o-1", "  |", "  o-P"}, "b1", "won"},
    };
    for (const auto& [what, board, moves, position] : cases) {
        // One skip suffices, since no case passes more than once.
        Start(board, {.skips = 1});
        Play(moves);
        EXPECT_EQ(Position(), position) << what;
    }
}

TEST_F(ChaseGame, ALossIsNotReportedAndAClearBeyondAWarpOnlyOnce) {
    // With no moves allowed for the third star, a single move earns two at best.
    Start({"o-o-W-1", "|", "P-W"}, {.levelCode = "Far", .skips = 1, .movesStar3 = 0});
    // The warp puts the player on c2, next to the foe on d2, which then catches him.
    Play("b1");
    driver.AwaitPopup(POPUP::SLIDE_LEVEL_FAIL);
    EXPECT_TRUE(driver.Shows("0 / 1"));

    driver.PressWhenReady("TouchRetry");
    drive::AwaitLevelStart(driver);
    // The pass lets the foe step onto c2, the far end of the warp, so entering at b1 now captures
    // it. The pass does not count as a used move.
    drive::WinLevel(driver, "px", "pass b1");
    EXPECT_THAT(events->seen, ElementsAre("clear 1"));
    EXPECT_THAT(Data::ChaserGameResult::Last->ToString(),
                testing::EndsWith("usedMoves=1, earnedStars=2, isCleared=true, levelCode=Far]"));
}

TEST_F(ChaseGame, RunningOutOfMovesOffersFiveMoreBeforeTheFoesMove) {
    // The limit for two stars is also where the moves run out, so the first move is the last one.
    Start({"o-P-o-o-1", "        |", "        o"}, {.movesStar2 = 1, .movesStar3 = 1});
    Play("a2");
    driver.AwaitPopup(POPUP::SLIDE_OUTOFMOVES);
    // The offer is open and the foe still stands on e2, so the wave waits for the answer.
    EXPECT_EQ(Position(), "a2 x0 | e2:1 |");
    driver.Press("TouchRetry");
    drive::WatchAd(driver);
    driver.Await("the next turn", [] { return Game().OffersMoves(); });
    // Now the wave has been made up for: the foe went from e2 to d2 and the player may move again.
    EXPECT_EQ(Position(), "a2 x1 | d2:1 | b2");
    EXPECT_EQ(Game().objectiveSetters[1]->moveCountText->GetText(), "5");
    drive::WinLevel(driver, "px", "b2 c2");
    // Three moves are past both limits of one, which leaves a single star.
    EXPECT_EQ(Data::ChaserGameResult::Last->earnedStars, 1);

    Start({"o-P-o-o-1"}, {.movesStar2 = 1});
    Play("a1");
    driver.AwaitPopup(POPUP::SLIDE_OUTOFMOVES);
    driver.Press("TouchHome");
    driver.AwaitPopup(POPUP::SLIDE_LEVEL_FAIL);
    // Both levels were played in one game, so the list holds the clear of the first and the
    // failure of the second.
    EXPECT_THAT(events->seen, ElementsAre("clear 3", "fail 1"));
}

TEST_F(ChaseGame, ASkipInTheMiddleOfAFatalWaveEndsTheLevelOnce) {
    // After the move to b1 the foe on c1 steps onto the player, so this wave would lose the level.
    Start({"P-o-1"});
    drive::PlayPellimor(driver, "b1");
    driver.Await("the wave", [] { return Game().gamePhase == ChaserGameControl::Phase::ENEMY_MOVING; });
    driver.Press("TouchLevelSkip");
    drive::WatchAd(driver);
    // Long enough for the interrupted wave to bring up its loss, if it were still running.
    driver.Wait(5);
    EXPECT_EQ(driver.Popup(), POPUP::SLIDE_LEVEL_CLEAR);
    EXPECT_THAT(events->seen, ElementsAre("skip 1"));
    EXPECT_EQ(GLOBAL::iPlayCnt, 1);
}

TEST_F(ChaseGame, ARestartForgetsTheOldLevelsWavesKeysAndOffer) {
    Start({"K-P-k-1"}, {.movesStar2 = 1});
    // Takes the key on c1 with the only move, so both a key and an offer are pending when the
    // level is restarted.
    drive::PlayPellimor(driver, "c1");
    driver.Press("TouchRetry");
    driver.Wait(1); // The out-of-moves offer now waits behind the retry slide.
    driver.PressWhenReady("TouchRetry");
    driver.Wait(5);
    // Neither the old offer nor the old key may reach the new level.
    EXPECT_EQ(driver.Popup(), std::nullopt);
    EXPECT_THAT(Game().keyIndexesInPossession, ElementsAre());

    Start({"P-o-1"});
    drive::PlayPellimor(driver, "b1");
    driver.Wait(0.6f);
    // Changing the skin restarts the level while the foe is on its way to b1. A wave that carried
    // on would move the new foe off c1.
    driver.Press("TouchChangeSkin");
    driver.Wait(5);
    EXPECT_EQ(Position(), "a1 x1 | c1:1 | b1");
}

TEST_F(ChaseGame, TheSkinComesAndGoesWithItsDecoration) {
    Start({"P-o-2"});
    for (const bool skin : {true, false}) {
        driver.PressWhenReady("TouchChangeSkin");
        drive::AwaitLevelStart(driver);
        EXPECT_EQ(Game().objectiveSetters[1]->gCute->IsActive(), skin);
        // Compared by address, so this relies on LoadArt giving the same object for the same name.
        EXPECT_EQ(Game()._enemyEntities[0]->img->GetArt(),
                  &engine::LoadArt(skin ? "chase/foe_skin_crowned" : "chase/foe_crowned"));
        EXPECT_EQ(Position(), "a1 x1 | c1:2 | b1");
        // The level was started anew, and the old player must not be left beside the new one.
        EXPECT_EQ(engine::FindObjectsWithTag("PlayerCharacter").size(), 1u);
    }
}

TEST_F(ChaseGame, TappingWhereTheHandPointsWinsTheFirstLevel) {
    drive::StartLevel(driver, "px", 1);
    for (int move = 0; move < 2; ++move) {
        // The hand is looked up for each move, since it points at another cell after the first. It
        // appears although the fixture starts the game past the tutorial.
        driver.Tap(engine::FindObject("Tutorial_hand")->WorldPosition());
        driver.Await("the turn to end", [this] { return Settled(); });
    }
    EXPECT_EQ(engine::FindObject("Tutorial_hand"), nullptr);
    driver.PressWhenReady("TouchNext");
    drive::AwaitLevelStart(driver);
    EXPECT_EQ(Game()._setupData->data.levelCode, "Level 2");
    EXPECT_EQ(engine::FindObject("Tutorial_hand"), nullptr);
}

TEST_F(ChaseGame, ABadLevelIsNamedAndCanBeLeft) {
    // A warp without a partner, which reading the level refuses.
    levels.Write(number, levels::chase::FromSketch({"P-W-1"}));
    driver.Console(fmt::format("game px {}", number));
    driver.PressWhenReady("TouchLeave");
    driver.Wait(2);
    EXPECT_EQ(GLOBAL::CurrentSceneIdx, DEFINE::SCENE::NEW_LOBBY);
    // Leaving still records a result, with this text in place of a level code.
    EXPECT_EQ(Data::ChaserGameResult::Last->levelCode, "No Level");
    // The log names the file by its level number, so a broken level can be found from it.
    EXPECT_THAT(engine::RecentLog(), testing::Contains(testing::Field(
                                         &engine::LogLine::text, testing::HasSubstr("5.json: there must be no warp"))));
}

} // namespace
