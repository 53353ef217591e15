/*
 * Plays the rules on a board in memory, with no screen, and checks how turns end, what a reset
 * clears, what a shuffle may move and when sugar is ordered. Play carries a move through to its
 * outcome. Shuffling, hammering and single steps leave work in progress, so a test calls Settle
 * before it compares boards.
 */
#include "board.h"

namespace match3 {
namespace {

const Move leftColumn = {{0, 0}, {0, 1}};

TEST(Match3Session, TheEndOfATurnDecidesTheOutcome) {
    // Each case joins the two reds of the first column. In the one no shuffle can help, the two
    // blues left over stand in separate columns and can never touch. In the last, the move gives 2
    // reds and the fire burns the third before the outcome is judged.
    const struct {
        const char* what;
        Picture pieces;
        int redGoal;
        int moves;
        Outcome outcome;
    } cases[] = {
        {"play goes on", {"r-b", "r-b"}, 3, 2, Outcome::Playing},
        {"the last move meets the goal", {"r-b", "r-b"}, 2, 1, Outcome::Cleared},
        {"the last move does not", {"r-b", "r-b"}, 3, 1, Outcome::OutOfMoves},
        {"the goal is met on a stuck board", {"r-b", "r-g"}, 2, 2, Outcome::Cleared},
        {"no two chips are alike", {"r-b", "r-g"}, 3, 2, Outcome::Stuck},
        {"a shuffle brings two together", {"r-b-g", "r-y-b"}, 3, 2, Outcome::Playing},
        {"no shuffle can", {"r-b-b", "r----"}, 3, 2, Outcome::Stuck},
        {"fire burns the last chip needed", {"r-r", "r-f"}, 3, 1, Outcome::Cleared},
    };
    for (const auto& [what, pieces, redGoal, moves, outcome] : cases) {
        LevelProfile level = Board::Level({.pieces = pieces, .colourGoals = {redGoal}});
        level.moveCount = moves;
        Board board(level);
        board.Play(leftColumn);
        EXPECT_EQ(board.outcome, outcome) << what;
        EXPECT_EQ(board.IsPlayersTurn(), outcome == Outcome::Playing) << what;
        // Reads as an implication: a board that plays on must offer at least one pair to join.
        EXPECT_TRUE(outcome != Outcome::Playing || FindMatching(*board.field)) << what;
    }
}

TEST(Match3Session, ALevelWithoutGoalsIsClearedByItsFirstMove) {
    Board board(BuildLevel({.pieces = {"r", "r"}}));
    // Nothing is asked for, yet the level is not won at its start: the outcome is judged when a
    // turn ends.
    EXPECT_EQ(board.outcome, Outcome::Playing);
    board.Play(leftColumn);
    EXPECT_EQ(board.outcome, Outcome::Cleared);
}

TEST(Match3Session, AResetInMidTurnLeavesNothingBehind) {
    const LevelProfile level = Board::Level({.pieces = {"rr..f", "rr..f", "....f"}}, true);
    Board fresh(level);
    Board reused(level, 7);
    reused.Smash(3, 1);
    // The second blow is tried only if the first is refused; either one puts the board in
    // mid-turn.
    ASSERT_TRUE(reused.Hammer(reused.At(4, 2)) || reused.Hammer(reused.At(0, 0)));
    for (int step = 0; step < 3; ++step) reused.Step();
    // Starts from another seed, 7, and is given a new one here, so equal boards below show that
    // the random sequence was restarted too.
    reused.Reset(level, 1);
    ASSERT_TRUE(Settle(reused));

    for (Board* board : {&fresh, &reused}) board->Play({{0, 1}, {0, 2}});
    EXPECT_EQ(reused.Look(), fresh.Look());
    EXPECT_EQ(reused.score, fresh.score);
    EXPECT_TRUE(reused.CanIWait());
}

TEST(Match3Session, AShuffleMovesNeitherSugarNorFencedChipsAndTakesNoMove) {
    Board board(Board::Level({.pieces = {"..c..", ".....", ".#...", "....."}}));
    const Picture before = board.Look();
    const Chip* fenced = board.At(1, 1).GetChip();
    board.Shuffle();
    ASSERT_TRUE(Settle(board));
    EXPECT_NE(board.Look(), before);
    EXPECT_TRUE(board.At(2, 3).Holds(ChipKind::Sugar));
    // Compares the chip object itself, since another chip of the same colour would look alike.
    EXPECT_EQ(board.At(1, 1).GetChip(), fenced);
    EXPECT_EQ(board.UsedMoves(), 0);
}

TEST(Match3Session, SugarIsOrderedAsTheMovesRunDown) {
    // With a single colour each refill is red, so the same column can be joined move after move.
    LevelProfile level = Board::Level({.pieces = {"r", "r"}, .colours = 1, .sugarToCome = 3}, true);
    level.sugarPortion = 0; // The orders pile up.
    level.moveCount = 10;
    Board board(level);
    // Of ten moves, the first order stands at 10 and 9 left, the second at 8 and 7, the third at 6
    // and 5.
    for (const int orders : {1, 1, 2, 2, 3, 3}) {
        for (int step = 0; step < Steps(3); ++step) board.Step();
        EXPECT_EQ(board.creatingSugarTask, orders) << board.movesCount << " moves left";
        board.Play(leftColumn);
    }
}

} // namespace
} // namespace match3
