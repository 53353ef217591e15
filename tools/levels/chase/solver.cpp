/*
 * Answers whether and how a level can be won, by playing moves on a TurnModel. Solve searches all
 * positions for the shortest win, Wins replays a given solution, and ChasingWins follows only the
 * greedy steps. Both searches keep a set of positions already expanded, which is what makes them
 * end. The model is taken as non-const because playing fills its route cache and counts its
 * merges.
 */
#include "levels/chase/solver.h"

#include <algorithm>
#include <deque>
#include <sstream>
#include <unordered_set>

namespace levels::chase {

using namespace Game::Chaser;

namespace {

struct PositionHash {
    // The hash reads the raw bytes, so equal positions must have equal bytes. A new field that
    // brings padding with it fails to compile here.
    static_assert(std::has_unique_object_representations_v<Position>);
    std::size_t operator()(const Position& position) const {
        return std::hash<std::string_view>()({reinterpret_cast<const char*>(&position), sizeof position});
    }
};
using Positions = std::unordered_set<Position, PositionHash>;

struct Node {
    Position position;
    // An index and not a pointer, as the vector of nodes moves when it grows.
    int parent;
    Move move;
    int moves;
};

Solution WayTo(const std::vector<Node>& nodes, int last) {
    Solution solution;
    // Node 0 is the start, which no move led to, so the walk back ends before it.
    for (int node = last; node != 0; node = nodes[node].parent) solution.push_back(nodes[node].move);
    std::ranges::reverse(solution);
    return solution;
}

// The steps from each cell to the nearest enemy, counted along the links as a player would.
std::array<int, gridCells> DistancesToEnemies(const BoardPlan& plan, const Position& position) {
    std::array<int, gridCells> distances;
    // No path is as long as the number of cells, so this value can stand for "not reached".
    distances.fill(gridCells);
    std::vector<Cell> queue;
    for (const auto enemy : position.Enemies()) {
        distances[enemy.cell] = 0;
        queue.push_back(enemy.cell);
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        for (const Cell next : plan.neighbors[queue[head]]) {
            // Collapsed cells are left out, but locks are not looked at, so a distance may lead
            // through a closed one.
            if (!position.live.Has(next) || distances[next] != gridCells) continue;
            distances[next] = distances[queue[head]] + 1;
            queue.push_back(next);
        }
    }
    return distances;
}

} // namespace

int CountMoves(const Solution& solution) {
    return static_cast<int>(std::ssize(solution) - std::ranges::count(solution, pass));
}

std::string FormatSolution(const Solution& solution) {
    std::string text;
    for (const Move move : solution) text += (text.empty() ? "" : " ") + (move == pass ? "pass" : CellName(move));
    return text;
}

// One word that is no cell rejects the whole text, while an empty text gives an empty solution.
std::optional<Solution> ParseSolution(std::string_view text) {
    Solution solution;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        const std::optional<Move> move = word == "pass" ? pass : ParseCell(word);
        if (!move) return std::nullopt;
        solution.push_back(*move);
    }
    return solution;
}

// Breadth first. A pass costs nothing, so it goes to the front of the queue.
std::optional<Solution> Solve(TurnModel& model, int mostMoves) {
    std::vector<Node> nodes = {{model.Start()}};
    std::deque<int> queue = {0};
    Positions expanded;
    std::vector<Move> moves;
    while (!queue.empty()) {
        const int index = queue.front();
        // A copy, since the nodes added below may move the vector's contents.
        const Node node = nodes[index];
        queue.pop_front();
        // Nodes leave the queue in order of their moves, so the first one over the limit ends the
        // search, and the first win to come out is a shortest one.
        if (node.moves > mostMoves) break;
        if (node.position.outcome == Outcome::Won) return WayTo(nodes, index);
        // Marked when taken out and not when put in: a position waiting in the queue may still be
        // reached by a cheaper way through a pass.
        if (!expanded.insert(node.position).second) continue;

        model.ListMoves(node.position, moves);
        for (const Move move : moves) {
            const Position next = model.Play(node.position, move);
            if (next.outcome == Outcome::Lost) continue;
            // The size before the push is the index of the node added on the next line, so these
            // two must stay in this order.
            queue.insert(move == pass ? queue.begin() : queue.end(), static_cast<int>(nodes.size()));
            nodes.push_back({next, index, move, node.moves + (move != pass)});
        }
    }
    return std::nullopt;
}

bool Wins(TurnModel& model, const Solution& solution) {
    Position position = model.Start();
    std::vector<Move> moves;
    for (const Move move : solution) {
        model.ListMoves(position, moves);
        // Play does not check its move, so this has to. Once the game is decided no moves are
        // listed, so a solution that goes on after the win is refused as well.
        if (!std::ranges::count(moves, move)) return false;
        position = model.Play(position, move);
    }
    return position.outcome == Outcome::Won;
}

bool ChasingWins(TurnModel& model) {
    std::vector<Position> open = {model.Start()};
    Positions seen;
    std::vector<Move> moves;
    while (!open.empty()) {
        const Position position = open.back();
        open.pop_back();
        if (position.outcome == Outcome::Won) return true;
        model.ListMoves(position, moves);
        std::erase(moves, pass);
        // Lost positions end here, as they list no moves. The test for emptiness must also come
        // before the search for the nearest move, which needs at least one.
        if (moves.empty() || !seen.insert(position).second) continue;

        const auto distances = DistancesToEnemies(model.Plan(), position);
        const int nearest = distances[std::ranges::min(moves, {}, [&](Move move) { return distances[move]; })];
        for (const Move move : moves) {
            // All ties are followed: of moves at distances 3, 1 and 1, both with 1 are tried.
            if (distances[move] == nearest) open.push_back(model.Play(position, move));
        }
    }
    return false;
}

} // namespace levels::chase
