/*
 * Runs two players of the same level side by side: the running game, worked through the driver,
 * and TurnModel. PlayOut reads a Position off the game's entities, checks it and the accepted
 * moves against the model, draws a move, gives it to both, and waits until the game offers moves
 * again or shows a popup. One test goes through the numbered levels; the other drafts crowded
 * boards and writes them over level 2.
 */
#include <gtest/gtest.h>

#include "drive/players/players.h"
#include "drive/replay.h"
#include "framework/framework.h"
#include "games/chase/game_control.h"
#include "level_folder.h"
#include "levels/chase/draft.h"
#include "levels/chase/solver.h"

// Plays the real game by touch beside the solver's model, and compares them after every move.
namespace {

using namespace Game::Chaser;
using namespace levels::chase;
using DEFINE::POPUP;

#ifdef __SANITIZE_ADDRESS__
// With the address sanitizer on, every tenth level is played, and 20 drafted boards instead of
// 200.
constexpr int sampleEvery = 10;
#else
constexpr int sampleEvery = 1;
#endif

// Rebuilds the solver's Position from the live entities so that one comparison covers the entire
// state. The enemies fill their slots in the order of _enemyEntities.
Position PositionOf(const ChaserGameControl& game) {
    Position position;
    for (const auto& cell : game._levelCells) position.live.Add(cell->id);
    for (const auto& lock : game._lockEntities) position.locked.Add(lock->livingCellData->id);
    for (const auto& trap : game._trapEntities) {
        // A trap counts as armed from the time bCheck is set until bClash is.
        if (trap->bCheck && !trap->bClash) position.armed.Add(trap->livingCellData->id);
    }
    for (const auto& enemy : game._enemyEntities) {
        position.enemySlots[position.enemyCount++] = {static_cast<std::uint8_t>(enemy->livingCellData->id),
                                                      static_cast<std::uint8_t>(enemy->movePower)};
    }
    // One bit for each key held: indexes 0 and 2 give 5.
    for (const int index : game.keyIndexesInPossession) position.keys |= 1 << index;
    position.player = game._playerEntity->livingCellData->id;
    position.movesInTurn = game.remainingPlayerMoves;
    position.passes = game.remainingSkipMoves;
    return position;
}

std::vector<Move> AcceptedMoves(const ChaserGameControl& game) {
    std::vector<Move> moves;
    for (const auto& offer : game._availablePlayerMoveSelections) {
        // An offer on a locked cell counts only while the player holds the key with the lock's
        // index.
        const auto* lock = offer->linkedCell->Obstacle<ObsLock>();
        if (!lock || std::ranges::count(game.keyIndexesInPossession, lock->index))
            moves.push_back(offer->linkedCell->id);
    }
    // The pass goes last because the list is compared element by element with the one from
    // ListMoves.
    if (game.remainingSkipMoves > 0) moves.push_back(pass);
    return moves;
}

class ChaseRandomPlay : public testing::Test {
protected:
    // Blind play is caught within a move or two, so a losing move gets two more draws.
    Move Choose(TurnModel& model, const Position& position, const std::vector<Move>& moves) {
        // The third draw stands even if it loses, so lost games are still played. If half the
        // moves lose, about one choice in eight does.
        Move move = rng.Pick(moves);
        for (int draw = 0; draw < 2 && model.Play(position, move).outcome == Outcome::Lost; ++draw)
            move = rng.Pick(moves);
        return move;
    }

    void PlayOut(int number) {
        drive::StartLevel(driver, "px", number);
        const ChaserGameControl& game = *ChaserGameControl::Inst;
        // The model starts from the plan that the game itself is using, so any later difference
        // comes from how the two play it.
        TurnModel model(*game._setupData);
        Position position = model.Start();
        Solution played;
        std::vector<Move> moves;
        while (position.outcome == Outcome::Playing) {
            SCOPED_TRACE("after " + FormatSolution(played));
            ASSERT_TRUE(game.OffersMoves());
            ASSERT_EQ(PositionOf(game), position);
            model.ListMoves(position, moves);
            ASSERT_EQ(AcceptedMoves(game), moves);
            // No cell to go to and no pass left is neither a win nor a loss to the model, so the
            // game has to offer a way to leave.
            if (moves.empty()) return ExpectAWayOut();

            played.push_back(Choose(model, position, moves));
            position = model.Play(position, played.back());
            drive::PlayPellimor(driver, FormatSolution({played.back()}));
            // The last move brings a popup and no new offer, so waiting for offers alone would run
            // into the limit.
            driver.Await(
                "the turn to end", [&] { return game.OffersMoves() || driver.Popup(); }, 30);
            // This popup ends the run without a verdict from the model. It must not come before
            // movesStar2 moves have been played.
            if (driver.Popup() == POPUP::SLIDE_OUTOFMOVES) {
                EXPECT_GE(CountMoves(played), game._setupData->data.movesStar2);
                return;
            }
        }
        EXPECT_EQ(driver.Popup(), position.outcome == Outcome::Won ? POPUP::POPUP_CLEAR : POPUP::POPUP_FAILED)
            << "after " << FormatSolution(played);
    }

    void ExpectAWayOut() {
        EXPECT_TRUE(driver.CanPress("TouchHome"));
        // The first press opens the retry popup, and the second, pressed inside it, restarts the
        // level.
        driver.PressWhenReady("TouchRetry");
        driver.AwaitPopup(POPUP::SLIDE_RETRY);
        driver.Press("TouchRetry");
        drive::AwaitLevelStart(driver);
    }

    void TearDown() override { EXPECT_EQ(engine::LoggedErrorCount(), errorsBefore); }

    // Members are built in this order: the overlay is in place before the driver starts and
    // outlives it, and the error count is taken after the driver is up, so errors logged during
    // its start do not fail a test.
    LevelFolder levels;
    drive::Driver driver{{.debug = true, .pastTutorial = true}};
    const int errorsBefore = engine::LoggedErrorCount();
    engine::Rng rng{9};
};

TEST_F(ChaseRandomPlay, EveryLevelPlaysAsTheSolverThinks) {
    for (int number = 1; number <= levelCount && !HasFailure(); number += sampleEvery) {
        SCOPED_TRACE(LevelPath(number));
        PlayOut(number);
    }
}

// The shipped levels are too tidy to bring every rule up against every other.
TEST_F(ChaseRandomPlay, SoDoBoardsCrowdedWithObstacles) {
    const Recipe recipes[] = {
        {.enemies = 4, .strongEnemies = 2, .passes = 2, .traps = 14, .slides = 2},
        {.enemies = 3,
         .strongEnemies = 1,
         .passes = 1,
         .warp = true,
         .traps = 5,
         .slides = 3,
         .locks = 2,
         .cannons = 2},
    };
    // Only boards that were really played are counted. When TryPlanBoard refuses a draft, played
    // stays the same, so the next draft uses the same recipe.
    for (int played = 0; played < 200 / sampleEvery && !HasFailure();) {
        const LevelRecord level = FirstDraft(recipes[played % 2], Shapes().back(), rng);
        if (!std::holds_alternative<BoardPlan>(TryPlanBoard(level))) continue;
        SCOPED_TRACE(FormatLevel(level));
        levels.Write(2, level);
        PlayOut(2);
        ++played;
    }
}

} // namespace
