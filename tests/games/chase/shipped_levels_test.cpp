/*
 * Works out again, with the solver, what each level file says about itself: that it can be won, in
 * how many moves, and with no idle piece. The stored solutions are replayed on the same TurnModel.
 * Over the whole series it checks the rise in difficulty and where each feature first appears, and
 * a last test pins down what Fingerprint takes for the same board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "drive/replay.h"
#include "engine/assets/assets.h"
#include "levels/chase/chapters.h"
#include "levels/chase/grading.h"

namespace {

using namespace Game::Chaser;
using namespace levels::chase;

TEST(ChaseLevels, EachIsWinnableDistinctAndCarriesNoIdlePiece) {
    const drive::Solutions stored = drive::LoadSolutions("px");
    std::set<std::string> fingerprints;
    for (int number = 1; number <= levelCount; ++number) {
        SCOPED_TRACE(LevelPath(number));
        const LevelRecord level = ReadLevel(number);
        // The file must be exactly what FormatLevel writes, so an edit that changes nothing but
        // spacing or order fails too.
        EXPECT_EQ(FormatLevel(level), engine::ReadAsset(LevelPath(number)));
        // insert reports false for a fingerprint already in the set, which means that an earlier
        // level has the same board.
        EXPECT_TRUE(fingerprints.insert(Fingerprint(level)).second);

        TurnModel model(PlanBoard(level, LevelPath(number)));
        const auto solution = Solve(model);
        ASSERT_TRUE(solution);
        EXPECT_EQ(level.data.movesStar3, CountMoves(*solution));
        EXPECT_GT(level.data.movesStar2, level.data.movesStar3);
        EXPECT_EQ(CountIdlePieces(level, *solution), 0);

        // The replayed win is one of the shortest, so that it earns all three stars.
        const auto replayed = ParseSolution(stored.at(number).input);
        ASSERT_TRUE(replayed);
        EXPECT_TRUE(Wins(model, *replayed));
        EXPECT_EQ(CountMoves(*replayed), level.data.movesStar3);
    }
}

TEST(ChaseLevels, GrowHarderAndBringTheirPiecesOneAtATime) {
    std::array<int, 4> movesByQuarter{};
    std::map<std::string, int> firstLevelWith;
    int wonByChasing = 0;
    for (int number = 1; number <= levelCount; ++number) {
        const LevelRecord level = ReadLevel(number);
        TurnModel model(PlanBoard(level, LevelPath(number)));
        // Puts the level in its quarter: if there were 100 levels, 25 would give 24 * 4 / 100 = 0
        // and 26 would give 1.
        movesByQuarter[(number - 1) * 4 / levelCount] += level.data.movesStar3;
        wonByChasing += number > 10 && ChasingWins(model);
        // try_emplace leaves an existing entry alone, so each feature keeps the lowest level that
        // shows it. The lookup with at() below throws for a feature that no level has.
        for (const auto& feature : FeaturesOf(level, Solve(model).value())) firstLevelWith.try_emplace(feature, number);
    }
    EXPECT_TRUE(std::ranges::is_sorted(movesByQuarter));
    EXPECT_LT(wonByChasing, 20);
    for (const char* feature : {"pass", "strong", "merge", "warp", "trap", "slide", "key", "lock", "cannon"})
        EXPECT_TRUE(HandMadeLevel(firstLevelWith.at(feature))) << feature << " first shows in a generated level";
}

TEST(ChaseLevels, AMirroredOrTurnedLevelCountsAsTheSame) {
    // The same board follows mirrored and then given a quarter turn, its arrow turning with it. In
    // the last one only the arrow is reversed, and that makes it a different level.
    const std::string original = Fingerprint(FromSketch({"1    ", "|    ", "o-<-P"}));
    EXPECT_EQ(Fingerprint(FromSketch({"    1", "    |", "P->-o"})), original);
    EXPECT_EQ(Fingerprint(FromSketch({"o-1", "|  ", "^  ", "|  ", "P  "})), original);
    EXPECT_NE(Fingerprint(FromSketch({"1    ", "|    ", "o->-P"})), original);
}

} // namespace
