/*
 * Checks strokes on the match-3 board: which cells touch, how a path grows, shortens and closes,
 * and what a closed triangle earns. Draw leaves the finger down, so a test can look at board.path
 * before it calls Release; Play carries a move through in one go. The last two tests follow the
 * crush inside a triangle, which comes after the move's own.
 */
#include "board.h"

namespace match3 {
namespace {

const Picture allRed(7, "rrrrrrr");

TEST(Match3Grid, CellsTouchExactlyTheirSixNeighbours) {
    // One cell in an even column and one in an odd one. Odd columns stand half a cell higher, so
    // the two have different neighbours: (0, 1) touches (1, 0) and (1, 1), while (1, 0) touches
    // (0, 0) and (0, 1).
    for (const Cell cell : {Cell{2, 3}, Cell{3, 3}}) {
        int touching = 0;
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 7; ++y) touching += Touch(cell, {x, y});
        EXPECT_EQ(touching, 6);
        for (const Side side : QF::Util::Utils::allSides) EXPECT_TRUE(Touch(cell, Neighbour(cell, side)));
    }
    // Column 3 is the middle one of seven, so x is 0. Row 0 lies three rows below the middle, and
    // the odd column's half step up makes that 2.5.
    EXPECT_EQ(CellPosition({3, 0}, 7, 7), engine::Vec2(0, -2.5f * slotoffsety));
}

TEST(Match3Path, GrowsBacksOffClosesAndOpens) {
    const struct {
        const char* what;
        Move stroke;
        int length;
        bool closed;
        int triangleSide;
    } cases[] = {
        {"a cell that does not touch", {{0, 0}, {0, 2}}, 1, false, 0},
        {"backing off to the start", {{0, 0}, {0, 1}, {0, 2}, {0, 1}, {0, 0}}, 1, false, 0},
        {"the smallest triangle", {{0, 0}, {0, 1}, {1, 0}, {0, 0}}, 3, true, 1},
        {"nothing is added once closed", {{0, 0}, {0, 1}, {1, 0}, {0, 0}, {2, 1}}, 3, true, 1},
        {"returning to the last cell", {{0, 0}, {0, 1}, {1, 0}, {0, 0}, {1, 0}}, 3, false, 0},
        {"backing off a closure", {{0, 0}, {0, 1}, {1, 0}, {0, 0}, {0, 1}}, 2, false, 0},
        {"a tail before the loop", {{0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {0, 1}}, 5, true, 1},
        {"closed in mid-edge", {{0, 1}, {0, 2}, {1, 1}, {2, 1}, {1, 0}, {0, 0}, {0, 1}}, 6, true, 2},
        {"a rhombus", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, 4, true, 0},
        {"a hexagon", {{3, 4}, {4, 4}, {4, 3}, {3, 2}, {2, 3}, {2, 4}, {3, 4}}, 6, true, 0},
    };
    for (const auto& [what, stroke, length, closed, triangleSide] : cases) {
        Board board(allRed);
        board.Draw(stroke);
        EXPECT_EQ(std::ssize(board.path.pressedSlot), length) << what;
        EXPECT_EQ(board.path.checkTriang.has_value(), closed) << what;
        EXPECT_EQ(board.path.triangle ? board.path.triangle->side : 0, triangleSide) << what;

        EXPECT_EQ(board.Release(), length > 1) << what;
        EXPECT_EQ(board.UsedMoves(), length > 1) << what;
        // A triangle takes every chip of its colour, here all 49 of the 7 by 7 board. Any other
        // path takes its own chips, even a closed one such as the rhombus with 4, and a single
        // cell takes none.
        EXPECT_EQ(board.goals[0].total - board.countOfEachTargetCount[0], triangleSide ? 49 : length > 1 ? length : 0);
        EXPECT_FALSE(board.path.checkTriang) << what;
    }
}

TEST(Match3Path, JoinsOnlyChipsOfOneColour) {
    Board board({"oo", "rg", "rg"});
    // The green at (1, 0) and the stone at (0, 2) are passed over, which leaves the reds at (0, 0)
    // and (0, 1). The next stroke runs over stones alone and makes no move.
    board.Draw({{0, 0}, {1, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(board.path.pressedSlot.size(), 2u);
    board.Draw({{0, 2}, {1, 2}});
    EXPECT_FALSE(board.Release());
}

TEST(Match3Triangle, ScoresByItsSize) {
    const int expected[] = {20, 25, 30, 40, 50, 100, 0};
    for (int side = 1; side <= 7; ++side) EXPECT_EQ(Triangle{.side = side}.Score(100), expected[side - 1]);

    // Three reds form the triangle, and the fourth, at (2, 1), goes with them although the path
    // does not touch it. Each chip scores 100 plus the 20 for side 1.
    Board board({"rgr", "rrg"});
    board.Play({{0, 0}, {0, 1}, {1, 0}, {0, 0}});
    EXPECT_EQ(board.score, 4 * (100 + 20));
}

TEST(Match3Triangle, TheTurnWaitsForTheCrushInside) {
    LevelProfile level = Board::Level({.pieces = {"r---", "rrr-", "rgrr", "rr--"}, .colourGoals = {9, 1}}, true);
    // The loop spends the only move and takes the nine reds, but the green goal is still open.
    // Only the crush inside can fill it, so the level ends as cleared only if the outcome waits
    // for that crush.
    level.moveCount = 1;
    level.countOfEachChipCount = {0, 1}; // Whatever falls into the triangle is green.

    Board board(level);
    board.Play({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}});
    EXPECT_EQ(board.countOfEachTargetCount[1], 0);
    EXPECT_EQ(board.outcome, Outcome::Cleared);
}

// The crush inside comes a second after the move, and an obstacle that it hits takes a hit of its own.
TEST(Match3Triangle, TheCrushInsideIsAnEventOfItsOwn) {
    LevelProfile level =
        Board::Level({.pieces = {"r----", "rrr--", "r3grr", "rgrr-", "rr---"}, .colourGoals = {20, 1}}, true);
    level.moveCount = 3;
    level.countOfEachChipCount = {0, 1}; // Whatever falls in is green.
    Board board(level);
    const Move loop = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 3}, {2, 3},
                       {3, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}};
    // Draw and Release are called separately so that the block can be read before the board
    // settles. It goes from 3 to 2 with the move, to 1 with the crush inside, and is gone after
    // the hammer.
    board.Draw(loop);
    ASSERT_TRUE(board.path.triangle);
    ASSERT_TRUE(board.Release());
    EXPECT_EQ(board.At(1, 2).block->level, 2) << "the move's own crush beside it";
    ASSERT_TRUE(Settle(board));
    EXPECT_EQ(board.At(1, 2).block->level, 1) << "the crush inside";
    board.Smash(1, 2);
    EXPECT_FALSE(board.At(1, 2).block) << "the hammer, in the event after";
}

} // namespace
} // namespace match3
