/*
 * Turns a level record into a plan that the rules can rely on, or into the text of the first fault
 * found. Cells and links come first, then the pieces are seated on those cells, and last the
 * slides are traced, which needs both the links and the seats. The lookups at the end serve the
 * tracing as well as later users of the finished plan.
 */
#include "games/chase/rules/board_plan.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/assets/assets.h"

namespace Game::Chaser {
namespace {

using Fault = std::optional<std::string>;

// A level without cells is played on the whole grid with its straight lines.
void LayDefaultGrid(BoardPlan& plan) {
    // This gives 24 horizontal and 25 vertical lines, 49 in all.
    plan.cells = CellSet::All();
    for (const Line line : GridLines()) {
        if (!line.Diagonal()) plan.lines.push_back(line);
    }
}

Fault LayCells(const LevelRecord& level, BoardPlan& plan) {
    plan.cells = level.cells;
    for (int index = 0; index < gridLines; ++index) {
        if (!level.lines[index]) continue;
        const Line line = GridLines()[index];
        // A record with lines but no cells fails here, so the default grid is laid only when no
        // line has been added yet.
        if (!level.cells.Has(line.from) || !level.cells.Has(line.to))
            return fmt::format("the line {} links a cell that the level does not have", LineName(line));
        plan.lines.push_back(line);
    }
    if (level.cells.Empty()) LayDefaultGrid(plan);
    for (const auto [from, to] : plan.lines) {
        plan.neighbors[from].push_back(to);
        plan.neighbors[to].push_back(from);
    }
    return {};
}

// The nearest of the free cells; the earlier one wins a tie.
Cell assignNearestCellData(CellSet free, Cell wanted) {
    Cell nearest = wanted;
    int best = std::numeric_limits<int>::max();
    for (const Cell cell : free) {
        const int across = ColumnOf(cell) - ColumnOf(wanted), up = RowOf(cell) - RowOf(wanted);
        // Squared distance ranks cells as true distance would, and the strict comparison keeps the
        // earlier cell. If a1 is taken, b1 and a2 both score 1, and b1 wins because it comes first
        // in cell order.
        if (const int distance = across * across + up * up; distance < best) {
            best = distance;
            nearest = cell;
        }
    }
    return nearest;
}

// Pieces are seated in record order, so of two that want the same cell the earlier gets it and the
// later moves to the nearest free one. The check for an empty set must precede the search, which
// would otherwise hand back the wanted cell though it is taken.
Fault SeatPieces(const LevelRecord& level, BoardPlan& plan) {
    CellSet free = plan.cells;
    for (PieceRecord piece : level.pieces) {
        if (free.Empty()) return "there are more pieces than cells";
        piece.cell = assignNearestCellData(free, piece.cell);
        free.Remove(piece.cell);
        plan.pieces.push_back(piece);
    }
    const auto count = [&](PieceKind kind) { return std::ranges::count(plan.pieces, kind, &PieceRecord::kind); };
    if (count(PieceKind::Player) != 1) return "there must be exactly one player";
    if (const auto warps = count(PieceKind::Warp); warps != 0 && warps != 2) return "there must be no warp or two";
    return {};
}

// Follows slide after slide until a cell without one. With slides on a1 and b1 that both point
// right and a bare c1, the path is a1, b1, c1.
Fault GetPathForSlide(const BoardPlan& plan, Cell entry, std::vector<Cell>& path) {
    path = {entry};
    const PieceRecord* obstacle = plan.ObstacleOn(entry);
    while (obstacle && obstacle->kind == PieceKind::Slide) {
        const auto next = plan.GetCellInDirection(obstacle->cell, obstacle->direction);
        if (!next) return fmt::format("the slide on {} leads to no cell", CellName(obstacle->cell));
        // Without this check the walk would never end: a slide on a1 pointing right and one on b1
        // pointing left would send it back and forth.
        if (std::ranges::count(path, *next)) return fmt::format("the slides from {} form a loop", CellName(entry));
        path.push_back(*next);
        obstacle = plan.ObstacleOn(*next);
    }
    if (obstacle && obstacle->kind != PieceKind::Warp && obstacle->kind != PieceKind::Key)
        return fmt::format("the slide on {} ends on a trap, a lock or a cannon", CellName(entry));
    return {};
}

Fault TraceSlides(BoardPlan& plan) {
    CellSet destinations;
    for (const Cell entry : plan.CellsOf(PieceKind::Slide)) {
        SlideRoute route;
        // Each entry holds a slide, so a path without a fault has at least two cells, as
        // SlideRoute::InvalidCellToComeFrom requires.
        if (Fault fault = GetPathForSlide(plan, entry, route.path)) return fault;
        destinations.Add(route.Destination());
        plan.slides.push_back(std::move(route));
    }
    // Slides that share an end count once. The limit also bounds the search in Graph, where four
    // destinations already make 64 ordered selections.
    if (destinations.Count() > maxSlideDestinations) return "the slides end on more than four cells";
    return {};
}

} // namespace

// Since no two pieces share a cell, the first match is the only one. The pointer leads into
// `pieces` and holds only while that vector is left unchanged.
const PieceRecord* BoardPlan::ObstacleOn(Cell cell) const {
    const auto found = std::ranges::find(pieces, cell, &PieceRecord::cell);
    return found != pieces.end() && IsObstacle(found->kind) ? &*found : nullptr;
}

const SlideRoute* BoardPlan::SlideOn(Cell cell) const {
    const auto found = std::ranges::find(slides, cell, &SlideRoute::Entry);
    return found != slides.end() ? &*found : nullptr;
}

std::vector<Cell> BoardPlan::CellsOf(PieceKind kind) const {
    std::vector<Cell> found;
    for (const PieceRecord& piece : pieces) {
        if (piece.kind == kind) found.push_back(piece.cell);
    }
    return found;
}

std::optional<Cell> BoardPlan::GetCellInDirection(Cell cell, Direction direction) const {
    const auto next = Beside(cell, direction);
    // Touching is not enough: without a line between a1 and b1, going right from a1 gives nothing.
    return next && std::ranges::count(neighbors[cell], *next) ? next : std::nullopt;
}

std::vector<Cell> BoardPlan::CannonLine(Cell cell, Direction direction, CellSet live) const {
    std::vector<Cell> line;
    // The cannon's own cell must be live too, or the line is empty. The direction never changes,
    // so the walk ends at the grid's edge at the latest.
    for (std::optional<Cell> next = cell; next && live.Has(*next); next = GetCellInDirection(*next, direction))
        line.push_back(*next);
    return line;
}

std::variant<BoardPlan, std::string> TryPlanBoard(const LevelRecord& level) {
    BoardPlan plan{.data = level.data};
    if (Fault fault = LayCells(level, plan)) return *fault;
    if (Fault fault = SeatPieces(level, plan)) return *fault;
    if (Fault fault = TraceSlides(plan)) return *fault;
    return plan;
}

BoardPlan PlanBoard(const LevelRecord& level, std::string_view location) {
    auto planned = TryPlanBoard(level);
    if (const auto* fault = std::get_if<std::string>(&planned)) throw engine::DataError(location, *fault);
    return std::get<BoardPlan>(std::move(planned));
}

} // namespace Game::Chaser
