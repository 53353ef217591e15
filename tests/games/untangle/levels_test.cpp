/*
 * Checks the shipped Knotwhirl levels against their recorded solutions and the figures they were
 * made from. A level file becomes a Drawing, the solution's swaps are played on its places, and
 * the result is compared as a set of lines. The crossing test that this rests on is checked by
 * itself, and the solver is compared with a search through all arrangements.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>
#include <sstream>

#include "drive/replay.h"
#include "games/untangle/crossing.h"
#include "global/global.h"
#include "level_folder.h"
#include "levels/untangle/solver.h"

namespace {

using namespace levels::untangle;

constexpr int levelCount = DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Knotwhirl];

// Lines refer to points by index and are used here as positions in the list, so the points must be
// stored in index order.
Drawing ShippedBoard(int level) {
    const auto map = DataUtil::ReadLevel(level);
    EXPECT_EQ(map.Level, level);
    Drawing board;
    for (const auto& point : map.Points) board.places.push_back(point->Position);
    for (const auto& line : map.Lines) board.lines.emplace_back(line->StartPointIndex, line->EndPointIndex);
    return board;
}

// Its lines by the places of their ends, after some quarter turns and perhaps a mirroring.
std::set<std::set<std::pair<float, float>>> Picture(const Drawing& drawing, int turns = 0, bool mirrored = false) {
    // Mirrors first and then turns, each turn taking (4, 1) to (1, -4). Places only change sign or
    // trade coordinates, so comparing the floats exactly is sound.
    const auto placeOf = [&](int point) {
        Vec2 place = drawing.places[point] * Vec2(mirrored ? -1 : 1, 1);
        for (int turn = 0; turn < turns; ++turn) place = {place.y, -place.x};
        return std::pair(place.x, place.y);
    };
    // Sets drop the numbering of points, the order of lines and the direction of each line, so
    // only the shape is compared.
    std::set<std::set<std::pair<float, float>>> picture;
    for (const auto& [from, to] : drawing.lines) picture.insert({placeOf(from), placeOf(to)});
    return picture;
}

TEST(KnotwhirlCrossing, OnlyAProperCrossingCounts) {
    const struct {
        const char* name;
        Vec2 from, to; // Against the line from (0, 0) to (4, 0).
        bool crosses;
    } cases[] = {
        {"an X", {1, -1}, {3, 1}, true},          {"a shared end", {4, 0}, {0, 3}, false},
        {"a T", {2, 0}, {2, 3}, false},           {"an overlap", {2, 0}, {6, 0}, false},
        {"past the end", {5, -1}, {5, 1}, false}, {"no number", {NAN, -1}, {3, 1}, false},
    };
    using Knotwhirl::Utils::CoreUtil::LineIntersection;
    // The second call exchanges the two lines and reverses one of them, which must not change the
    // answer.
    for (const auto& [name, from, to, crosses] : cases) {
        EXPECT_EQ(LineIntersection({0, 0}, {4, 0}, from, to), crosses) << name;
        EXPECT_EQ(LineIntersection(to, from, {0, 0}, {4, 0}), crosses) << name;
    }
}

TEST(KnotwhirlLevels, EachStartsTangledAndIsSolvedIntoAFigureOfItsOwn) {
    const drive::Solutions solutions = drive::LoadSolutions("kw");
    std::set<decltype(Picture({}))> seen;
    std::array<int, 4> swapsByQuarter{};
    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE(level);
        Drawing board = ShippedBoard(level);
        EXPECT_GT(board.Crossings(), 0);
        std::istringstream swaps(solutions.at(level).input);
        // Takes the sign between the two numbers of a swap such as 0-1. Without it the second
        // number would be read as -1.
        char dash = 0;
        // Each swap played is counted for its level's quarter: level 1 falls in quarter 0 and the
        // last level in quarter 3.
        for (int one = 0, other = 0; swaps >> one >> dash >> other; ++swapsByQuarter[(level - 1) * 4 / levelCount])
            std::swap(board.places.at(one), board.places.at(other));
        EXPECT_EQ(board.Fault(), "");
        EXPECT_EQ(Picture(board), Picture(LoadFigure(level).drawing));
        // Tries four turns, each plain and mirrored; view 5 is two turns and mirrored. Storing one
        // view of each earlier figure is therefore enough.
        for (int view = 0; view < 8; ++view) EXPECT_FALSE(seen.contains(Picture(board, view / 2, view % 2)));
        seen.insert(Picture(board));
    }
    EXPECT_TRUE(std::ranges::is_sorted(swapsByQuarter));
    EXPECT_EQ(solutions.at(1).input, "0-1");
}

TEST(KnotwhirlLevels, TheSearchAgreesWithTryingEveryArrangement) {
    for (const int level : {3, 4, 5, 7}) {
        const Drawing start = ShippedBoard(level);
        Arrangement arrangement(start.Size());
        std::iota(arrangement.begin(), arrangement.end(), 0);
        // More than can be needed, since n points can be put in any order with at most n - 1
        // swaps.
        int fewest = start.Size();
        // Starts from the sorted order and ends when the permutations wrap round. The untouched
        // order is never tried, which is fine because a shipped board starts with crossings.
        for (Drawing board = start; std::ranges::next_permutation(arrangement).found;) {
            for (int point = 0; point < start.Size(); ++point) board.places[point] = start.places[arrangement[point]];
            if (board.Crossings() == 0) fewest = std::min<int>(fewest, SwapsTo(arrangement).size());
        }
        const auto any = [](const Arrangement&) { return true; };
        EXPECT_EQ(fewest, LoadFigure(level).swaps) << level;
        EXPECT_TRUE(CanUntangle(start, fewest, any)) << level;
        // One swap fewer must fail, or the search would be claiming less than the true minimum.
        EXPECT_FALSE(CanUntangle(start, fewest - 1, any)) << level;
    }
}

} // namespace
