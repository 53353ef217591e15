/*
 * Judges a level together with a solution of it: what it uses, which obstacles it could do
 * without, and which other levels are the same board in another position. The trials run on copies
 * of the level and in fresh TurnModels, so the caller's level is left as it was. CountIdlePieces
 * rests on PlaysTheSame, and Fingerprint on the texts that Describe writes.
 */
#include "levels/chase/grading.h"

#include <fmt/format.h>

#include <algorithm>

namespace levels::chase {

using namespace Game::Chaser;

namespace {

// For a solution of 12 moves the variant must accept it and have no win in 11. A variant that
// cannot be planned counts as different, so the piece taken out of it counts as needed.
bool PlaysTheSame(const LevelRecord& variant, const Solution& solution) {
    auto planned = TryPlanBoard(variant);
    if (!std::holds_alternative<BoardPlan>(planned)) return false;
    TurnModel model(std::get<BoardPlan>(std::move(planned)));
    return Wins(model, solution) && !Solve(model, CountMoves(solution) - 1);
}

// One of the eight ways to mirror and turn a board.
struct Symmetry {
    bool flipColumns, flipRows, transpose;

    // The flips come before the transposing: with flipColumns and transpose, (2, 1) becomes (-2,
    // 1) and then (1, -2). Describe shifts the negative values back.
    std::pair<int, int> Apply(int column, int row) const {
        const int x = flipColumns ? -column : column, y = flipRows ? -row : row;
        return transpose ? std::pair(y, x) : std::pair(x, y);
    }
};

std::string Describe(const LevelRecord& level, Symmetry symmetry) {
    // Subtracting the lowest column and row makes the text independent of where the board lies.
    // Columns 2 to 4 flipped become -4 to -2, and with `left` at -4 they are written as 0 to 2.
    int left = gridCells, bottom = gridCells;
    for (const Cell cell : level.cells) {
        const auto [x, y] = symmetry.Apply(ColumnOf(cell), RowOf(cell));
        left = std::min(left, x);
        bottom = std::min(bottom, y);
    }
    const auto name = [&](Cell cell) {
        const auto [x, y] = symmetry.Apply(ColumnOf(cell), RowOf(cell));
        return fmt::format("{}{}", x - left, y - bottom);
    };

    std::vector<std::string> items;
    for (const Cell cell : level.cells) items.push_back(name(cell));
    for (int line = 0; line < gridLines; ++line) {
        if (!level.lines[line]) continue;
        const std::string from = name(GridLines()[line].from), to = name(GridLines()[line].to);
        // A line has no direction, but flipping may swap its ends, so the smaller name goes first.
        items.push_back(std::min(from, to) + std::max(from, to));
    }
    for (const PieceRecord& piece : level.pieces) {
        // The direction is written as the cell ahead, so that it is mirrored and turned along with
        // the board.
        const Cell ahead = Beside(piece.cell, piece.direction).value_or(piece.cell);
        items.push_back(fmt::format("{}{}{}{}", TagOf(piece.kind), name(piece.cell), name(ahead), piece.movePower));
    }
    // Without sorting, the text would depend on the order of cells, lines and pieces, which
    // changes from view to view.
    std::ranges::sort(items);
    return fmt::to_string(fmt::join(items, " "));
}

} // namespace

// Only "merge" is judged by playing the solution; the others are read off the board, whether the
// solution uses them or not.
std::vector<std::string> FeaturesOf(const LevelRecord& level, const Solution& solution) {
    const BoardPlan plan = PlanBoard(level, level.data.levelCode);
    const auto has = [&](PieceKind kind) { return !plan.CellsOf(kind).empty(); };
    const std::pair<const char*, bool> candidates[] = {
        {"diagonal", std::ranges::any_of(plan.lines, &Line::Diagonal)},
        {"pass", level.data.skips > 0},
        {"strong", std::ranges::any_of(level.pieces, [](const auto& piece) { return piece.movePower > 1; })},
        {"merge", SolutionMerges(plan, solution)},
        {"warp", has(PieceKind::Warp)},
        {"trap", has(PieceKind::Trap)},
        {"slide", has(PieceKind::Slide)},
        {"key", has(PieceKind::Key)},
        {"lock", has(PieceKind::Lock)},
        {"cannon", has(PieceKind::Cannon)},
    };
    std::vector<std::string> features;
    for (const auto& [name, used] : candidates) {
        if (used) features.emplace_back(name);
    }
    return features;
}

bool SolutionMerges(const BoardPlan& plan, const Solution& solution) {
    // The merge counter adds up over all the plays of a model, so it takes a fresh one, and Wins
    // must run before the counter is read.
    TurnModel model(plan);
    return Wins(model, solution) && model.Merges() > 0;
}

int CountIdlePieces(const LevelRecord& level, const Solution& solution) {
    // Passes the solution does not use are idle: 2 given and 1 used start the count at 1.
    int idle = level.data.skips - static_cast<int>(std::ranges::count(solution, pass));
    for (const PieceRecord& piece : level.pieces) {
        if (!IsObstacle(piece.kind)) continue;
        LevelRecord without = level;
        std::erase_if(without.pieces, [&](const PieceRecord& other) {
            // Warps are taken out together. Each of them is tried in its own turn of the loop, so
            // an idle pair counts 2.
            return other == piece || (piece.kind == PieceKind::Warp && other.kind == PieceKind::Warp);
        });
        // A cannon has to matter by its fire, and not just by standing in the way.
        LevelRecord silenced = level;
        std::ranges::find(silenced.pieces, piece)->direction = Direction::NONE;
        idle +=
            PlaysTheSame(without, solution) || (piece.kind == PieceKind::Cannon && PlaysTheSame(silenced, solution));
    }
    return idle;
}

std::string Fingerprint(const LevelRecord& level) {
    std::vector<std::string> views;
    for (int way = 0; way < 8; ++way)
        views.push_back(Describe(level, {(way & 1) != 0, (way & 2) != 0, (way & 4) != 0}));
    // Boards that differ only by a symmetry have the same eight views, if in another order, and so
    // the same smallest one.
    return std::ranges::min(views);
}

} // namespace levels::chase
