/*
 * Plays moves and hammer blows on small sketches and compares what is left with what the rules ask
 * for. Where the final picture says enough, Look() is compared; for a prism's lines and a portal's
 * trips the tests listen to the field's onEvent, and for goals, bombs and glass boxes they read
 * the state between one blow and the next. Smash and Play let the board settle, so each step
 * starts from rest.
 */
#include <set>

#include "board.h"
#include "games/match3/rules/chip_kinds.h"

namespace match3 {
namespace {

// The blue pair on the right of these boards keeps them from being stuck.
TEST(Match3Pieces, AMoveLeavesTheBoardAsTheRulesSay) {
    // Pictures have the highest row first, with '_' for an empty cell and '-' for no cell. Look
    // draws every chamber as A whichever way its door faces, so the one sketched as D comes back
    // as A when it stays shut. In the last case the yellow slides into the left column and falls
    // to its foot, and the green follows and rests on it.
    const struct {
        const char* what;
        Picture before;
        Move move;
        Picture after;
    } cases[] = {
        {"chips fall", {"g-b", "r-b", "r-y"}, {{0, 0}, {0, 1}}, {"_-b", "_-b", "g-y"}},
        {"a block takes one hit a move", {"r--b", "r3-b"}, {{0, 0}, {0, 1}}, {"_--b", "_2-b"}},
        {"chips fall through a broken block",
         {"g-b", "1-b", "r--", "r--"},
         {{0, 0}, {0, 1}},
         {"_-b", "_-b", "_--", "g--"}},
        {"a fence ignores its neighbours", {"r--b", "r#-b"}, {{0, 0}, {0, 1}}, {"_--b", "_#-b"}},
        {"a rolling stone does not", {"r--b", "ro-b"}, {{0, 0}, {0, 1}}, {"_--b", "__-b"}},
        {"a chamber opens from its door", {"r-b", "r-b", "A--"}, {{0, 1}, {0, 2}}, {"_-b", "_-b", "_--"}},
        {"but from no other side", {"r-b", "r-b", "D--"}, {{0, 1}, {0, 2}}, {"_-b", "_-b", "A--"}},
        {"fire is put out", {"r--b", "rf-b"}, {{0, 0}, {0, 1}}, {"_--b", "__-b"}},
        {"or else spreads", {"r-g-b", "r-f-b"}, {{0, 0}, {0, 1}}, {"_-f-b", "_-f-b"}},
        {"but not onto a stone", {"r-o-b", "r-f-b"}, {{0, 0}, {0, 1}}, {"_-o-b", "_-f-b"}},
        {"a chip slides under a gap", {"-g-b", "ry-b", "r---"}, {{0, 0}, {0, 1}}, {"-_-b", "g_-b", "y---"}},
    };
    for (const auto& [what, before, move, after] : cases) {
        Board board(before);
        board.Play(move);
        EXPECT_EQ(board.Look(), after) << what;
    }
}

TEST(Match3Pieces, AHammerHitsOneBlockUnlessItCrushesWholeCells) {
    for (const bool wholeCell : {false, true}) {
        Board board({"22-b", "---b"});
        // A plain blow takes one level off the block it strikes, 2 to 1. A blow on the whole cell
        // also counts against the block beside it, so both drop to 1.
        EXPECT_TRUE(board.Hammer(board.At(0, 1), wholeCell) && Settle(board));
        EXPECT_EQ(board.Look()[0], wholeCell ? "11-b" : "12-b");
    }
}

TEST(Match3Pieces, ASlideGoesEitherWayEvenly) {
    int left = 0;
    for (int seed = 0; seed < 200; ++seed) {
        // Column 1 stands half a cell higher than its neighbours, so the red slides down to one
        // side while the constructor settles the board, and the seed decides which.
        const Board board(Board::Level({.pieces = {"_r_-b", "----b"}}), seed);
        left += board.At(0, 1).GetChip() != nullptr;
    }
    // For an even choice over 200 boards the standard deviation is about 7, so 25 leaves more than
    // three of them on either side. The seeds are fixed, so the count is the same on each run.
    EXPECT_NEAR(left, 100, 25);
}

TEST(Match3Pieces, AFenceTakesTheFirstCrushAndTheTurnStillEnds) {
    LevelProfile level = Board::Level({.pieces = {"#-b", "#-b"}});
    // The sketch has only '#' for a fenced cell, so the colour of the chip behind it is set
    // separately. Both must be red for the stroke to join them.
    Paint(level, {0, 0}, 0);
    Paint(level, {0, 1}, 0);
    Board board(level);
    board.Play({{0, 0}, {0, 1}});
    EXPECT_EQ(board.Look(), (Picture{"r-b", "r-b"}));
    // The first move removes the fences and leaves the reds, so nothing counts towards the goal
    // until they are crushed themselves.
    EXPECT_EQ(board.goals[0].done, 0);
    board.Play({{0, 0}, {0, 1}});
    EXPECT_EQ(board.goals[0].done, 2);
}

TEST(Match3Pieces, APrismClearsItsThreeLines) {
    for (const char prism : {'^', 'u'}) {
        Picture pieces(7, "ggggggg");
        pieces[3][3] = prism;
        Board board(Board::Level({.pieces = pieces}));
        // The cells go into a set, so one reported twice counts once. From the centre three lines
        // of three cells each reach the edge, which with the prism's own cell makes 10.
        std::set<std::pair<int, int>> crushed;
        board.field->onEvent = [&](const BoardEvent& event) {
            if (event.kind == BoardEvent::Kind::ChipCrushed) crushed.emplace(event.cell.x, event.cell.y);
        };
        board.Smash(3, 3);
        EXPECT_EQ(crushed.size(), 10u);
        const bool up = prism == '^';
        for (const auto& end : {std::pair(3, up ? 6 : 0), std::pair(0, up ? 2 : 5), std::pair(6, up ? 2 : 5)})
            EXPECT_TRUE(crushed.contains(end)) << prism;
    }
}

TEST(Match3Pieces, BombsAndGlassBoxesCountTurns) {
    Board board({"y-----b", "y-g---b", "y-*-x-b", "y-g---b"});
    const int firstColour = board.At(4, 1).Colour();
    const auto& bomb = static_cast<const Bomb&>(*board.At(2, 1).GetChip());

    // The yellows are struck from the top down, so none falls and the next cell still holds one.
    // The first blow changes neither piece; the second lights the bomb and recolours the box; the
    // third sets the bomb off and recolours the box again. The reference to the bomb must not be
    // used after that, as its chip is gone.
    board.Smash(0, 3);
    EXPECT_EQ(bomb.stage, Bomb::STAGE::UNLIT);
    EXPECT_EQ(board.At(4, 1).Colour(), firstColour);
    board.Smash(0, 2);
    EXPECT_EQ(bomb.stage, Bomb::STAGE::LIT);
    const int secondColour = board.At(4, 1).Colour();
    EXPECT_NE(secondColour, firstColour);
    board.Smash(0, 1);
    EXPECT_NE(board.At(4, 1).Colour(), secondColour);
    for (int y = 0; y < 3; ++y) EXPECT_FALSE(board.At(2, y).GetChip());
}

TEST(Match3Pieces, JellyLosesALayerToEachCrushAndLightSpreadsAlongAPath) {
    Board jelly(Board::Level({.pieces = {"r", "r", "r", "r"}, .floor = {".", ".", "1", "2"}}));
    jelly.Play({{0, 0}, {0, 1}});
    // The first move clears the single layer at (0, 1) and takes the double one at (0, 0) down to
    // one, so one cell is done. The second move finishes the other.
    EXPECT_EQ(jelly.goals[0].done, 1);
    jelly.Play({{0, 0}, {0, 1}});
    EXPECT_EQ(jelly.outcome, Outcome::Cleared);

    Board light(Board::Level({.pieces = {"r-g-b", "r-g-b"}, .floor = {".....", "L...."}}));
    light.Play({{2, 0}, {2, 1}});
    // The lit cell at the start already counts as done, and a stroke that does not pass through it
    // adds nothing. The next stroke ends on it and lights (0, 1), and all six cells of the board
    // make up the total.
    EXPECT_EQ(light.goals[0].done, 1);
    light.Play({{0, 1}, {0, 0}});
    EXPECT_EQ(light.goals[0].done, 2);
    EXPECT_EQ(light.goals[0].total, 6);
}

TEST(Match3Pieces, APortalCarriesEachChipOnceAndOnlyToAFreeExit) {
    LevelProfile level = Board::Level({.pieces = {"g-P-b", "p-y-b"}});
    Paint(level, {0, 0}, 0);
    Paint(level, {2, 1}, 4);
    Board board(level);
    EXPECT_EQ(board.Look(), (Picture{"g-v-b", "r-y-b"}));

    int carried = 0;
    board.field->onEvent = [&](const BoardEvent& event) { carried += event.kind == BoardEvent::Kind::ChipCarried; };
    // The violet chip falls out of the exit, and the red one is carried there from the entrance.
    // The green then drops into the entrance but stays, because the red now fills the exit, so one
    // trip is counted.
    board.Smash(2, 0);
    EXPECT_EQ(board.Look(), (Picture{"_-r-b", "g-v-b"}));
    EXPECT_EQ(carried, 1);

    // A chip that drops into the exit during the transfer calls it off.
    level = Board::Level({.pieces = {"--g-b", "p-P-b"}});
    Paint(level, {0, 0}, 0);
    Board raced(level);
    raced.Smash(2, 0);
    EXPECT_EQ(raced.Look(), (Picture{"--_-b", "r-g-b"}));
}

TEST(Match3Pieces, APortalThatFeedsItselfComesToRest) {
    Board board({"P-b", ".-b", "p-b"});
    // The exit stands above the entrance in the same column, so with one cell empty the chips
    // could go round for ever. Smash fails if the board does not settle.
    board.Smash(0, 1);
    EXPECT_TRUE(board.IsPlayersTurn());
}

TEST(Match3Pieces, ATeleportCarriesSugarOverAGapToItsExit) {
    const LevelProfile level = Board::Level({.pieces = {"c-b", "--b", "r--", "r--"}, .teleports = true});
    EXPECT_EQ(level.ConvertIDtoPosition(13), (Cell{0, 2}));
    Board board(level);
    // Sugar refuses the hammer. It has to be brought down by clearing the two reds below the gap,
    // and its arrival at the bottom completes the level.
    EXPECT_FALSE(board.Hammer(board.At(0, 3)));
    board.Play({{0, 0}, {0, 1}});
    EXPECT_EQ(board.outcome, Outcome::Cleared);
}

TEST(Match3Pieces, GeneratorsMakeTheKindsThatThePortionsAskFor) {
    const std::pair<float LevelProfile::*, ChipKind> cases[] = {{&LevelProfile::glassBoxPortion, ChipKind::GlassBox},
                                                                {&LevelProfile::stonePortion, ChipKind::Stone},
                                                                {&LevelProfile::prismPortion, ChipKind::Prism},
                                                                {&LevelProfile::bombPortion, ChipKind::Bomb},
                                                                {&LevelProfile::sugarPortion, ChipKind::Simple}};
    for (const auto& [portion, kind] : cases) {
        LevelProfile level = Board::Level({.pieces = {"_-1-b", "_-_-b"}}, true);
        // At a portion of 1 the whole supply should be of this kind, so both cells of the open
        // column are checked. In column 2 the block on top keeps the cell below it empty.
        level.*portion = 1;
        const Board board(level);
        EXPECT_TRUE(board.At(0, 0).Holds(kind) && board.At(0, 1).Holds(kind));
        EXPECT_FALSE(board.At(2, 0).GetChip()) << "a block stops its generator";
    }
}

} // namespace
} // namespace match3
