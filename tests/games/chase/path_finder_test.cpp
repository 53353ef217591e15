/*
 * Checks the enemy's route search on small sketched boards and, for ties, against a plain
 * Dijkstra. Route turns a sketch into a plan, tells the finder which cells the locks and cannons
 * occupy, takes the traps out of the live cells and then initializes the finder. The other two
 * tests work on Graph directly: one on the orders in which slide destinations are tried, one on
 * random boards.
 */
#include "games/chase/rules/path_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/core/rng.h"
#include "levels/chase/sketch.h"

namespace {

using namespace Game::Chaser;
using levels::chase::Sketch;

// The enemy's way to the player, first step first.
std::string Route(const Sketch& sketch) {
    const BoardPlan plan = PlanBoard(levels::chase::FromSketch(sketch), "sketch");
    ChaserPathFinder finder;
    // Locks are added with true and cannons with false. The table shows the difference: cut off
    // from the player, the enemy still heads for a lock, but a cannon in the way gives an empty
    // route.
    for (const Cell cell : plan.CellsOf(PieceKind::Lock)) finder.AddUnreachableCells(cell, true);
    for (const Cell cell : plan.CellsOf(PieceKind::Cannon)) finder.AddUnreachableCells(cell, false);
    // Traps count as fallen here: their cells leave the live set, so a route has to go round them.
    CellSet live = plan.cells;
    for (const Cell cell : plan.CellsOf(PieceKind::Trap)) live.Remove(cell);
    finder.initialize(plan, live);

    // findPath lists the last step first, so each name goes in front of those gathered: "b1", then
    // "a1 b1".
    std::string route;
    for (const Cell cell : finder.findPath(plan.CellsOf(PieceKind::Enemy)[0], plan.CellsOf(PieceKind::Player)[0]))
        route = CellName(cell) + (route.empty() ? "" : " ") + route;
    return route;
}

TEST(ChasePathFinder, FindsTheEnemysWay) {
    // A ride costs one step however far it carries. With two arrows in a row, a2 b2 d1 is three
    // steps, as many as b1 c1 d1, and the ride is taken; with one arrow it becomes a2 b2 d2 d1,
    // four steps, and the walk wins.
    const struct {
        const char* what;
        Sketch board;
        const char* route;
    } cases[] = {
        {"beside the player", {"1-P"}, "b1"},
        {"a tie goes by cell order", {"1-o", "| |", "o-P"}, "a1 b1"},
        {"round a fallen trap", {"o-o-o", "|   |", "1-T-P"}, "a2 b2 c2 c1"},
        {"a shorter walk beats a ride", {"o->-o-o", "|     |", "1-o-o-P"}, "b1 c1 d1"},
        {"a ride wins a tie", {"o->->-o", "|     |", "1-o-o-P"}, "a2 b2 d1"},
        {"a ride may end on the player", {"1->->-P"}, "b1"},
        {"two rides", {"1->-o->-P"}, "b1 d1"},
        {"no entering a slide against its arrow", {"P-o-o", "|   |", "o->-1"}, "c2 b2 a2"},
        {"a cannon is no goal", {"1-o-L-P"}, ""},
        {"to the nearer lock", {"K-o-o-1", "|     |", "o     o", "|     |", "P-o-o-J"}, "d2 d1"},
        {"pacing beside a lock", {"o-1-K-P"}, "a1"},
        {"onto the lock when there is no room", {"1-K-P"}, "b1"},
    };
    for (const auto& [what, board, route] : cases) EXPECT_EQ(Route(board), route) << what;
}

TEST(ChasePathFinder, TriesEveryOrderOfTheSlideDestinations) {
    const auto combinations = [](const Sketch& sketch) {
        Graph graph;
        graph.AddSlides(PlanBoard(levels::chase::FromSketch(sketch), "sketch").slides);
        return graph.GetCombinations();
    };
    using Lists = std::vector<std::vector<int>>;
    // Four arrows share two landing cells, so the lists run over two destinations, not four
    // slides.
    EXPECT_EQ(combinations({">-P-<", "     ", ">-o-<"}), (Lists{{0}, {1}, {0, 1}, {1, 0}}));
    const Lists four = combinations({"P-o-o-o", "| | | |", "^-^-^-^"});
    // Ordered selections of four destinations: 4 of one, 12 of two, 24 of three and 24 of all four
    // make 64.
    ASSERT_EQ(four.size(), 64u);
    EXPECT_EQ(four.back(), (std::vector{3, 2, 1, 0}));
}

// The yardstick for Graph::shortest_path. The path comes back finish first and without the start;
// it is empty when there is no way, when start and finish are the same, and when either is
// excluded.
Path SearchWithSortedList(const std::array<CellSet, gridCells>& edges, Cell start, Cell finish, CellSet excluded) {
    std::array<int, gridCells> distance, previous;
    distance.fill(INT_MAX);
    distance[start] = 0;
    std::vector<Cell> unvisited;
    for (const Cell cell : CellSet::All() - excluded) unvisited.push_back(cell);
    while (!unvisited.empty()) {
        // The sort is stable and works on the list as the last round left it, so equal distances
        // keep their earlier order. Another sort could visit tied cells differently and return
        // another path of the same length.
        std::ranges::stable_sort(unvisited, {}, [&](Cell cell) { return distance[cell]; });
        const Cell nearest = unvisited.front();
        unvisited.erase(unvisited.begin());
        // The nearest cell left is out of reach, so the rest are too. Stopping here also keeps the
        // + 1 below from overflowing INT_MAX.
        if (distance[nearest] == INT_MAX) break;
        if (nearest == finish) {
            Path path;
            for (Cell cell = finish; cell != start; cell = previous[cell]) path.push_back(cell);
            return path;
        }
        for (const Cell next : edges[nearest] - excluded) {
            // Only a strictly shorter way replaces the previous cell, so of two equal ways the one
            // found first stays.
            if (distance[nearest] + 1 >= distance[next]) continue;
            distance[next] = distance[nearest] + 1;
            previous[next] = nearest;
        }
    }
    return {};
}

TEST(ChasePathFinder, BreaksTiesAsAStablySortedDijkstraDoes) {
    engine::Rng rng(1);
    for (int board = 0; board < 500; ++board) {
        std::array<CellSet, gridCells> edges{};
        for (const auto [from, to] : GridLines()) {
            if (rng.Chance(0.55f)) continue;
            edges[from].Add(to);
            edges[to].Add(from);
        }
        Graph graph;
        for (const Cell cell : CellSet::All()) graph.add_vertex(cell, edges[cell]);
        // The two draws may coincide, and may hit the start or the finish, so empty answers are
        // compared as well.
        const CellSet excluded = CellSet::Of(rng.Below(gridCells)) | CellSet::Of(rng.Below(gridCells));
        const Cell start = rng.Below(gridCells), finish = rng.Below(gridCells);
        ASSERT_EQ(graph.shortest_path(start, finish, excluded), SearchWithSortedList(edges, start, finish, excluded));
    }
}

} // namespace
