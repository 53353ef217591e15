/*
 * Supplies the steps for finding a chase level by trial and change. FirstDraft lays out random
 * lines and the pieces a recipe asks for, Vary makes one small random change, and CountBlemishes
 * scores the resulting plan, with 0 meaning nothing to object to. Drafting and varying keep the
 * pieces on separate cells, and Vary neither adds nor removes a piece, so the recipe's counts hold
 * throughout.
 */
#include "levels/chase/draft.h"

#include <algorithm>

namespace levels::chase {

using namespace Game::Chaser;

namespace {

constexpr int mostDeadEnds = 4;

// The lines of a group are switched together, so whatever pattern the shape gave them survives.
void SetLines(LevelRecord& draft, const std::vector<int>& group, bool on) {
    for (const int line : group) draft.lines.set(line, on);
}

std::vector<Cell> Listed(CellSet cells) {
    std::vector<Cell> list;
    for (const Cell cell : cells) list.push_back(cell);
    return list;
}

// Points a slide or a cannon along one of its cell's lines.
void Aim(PieceRecord& piece, const LevelRecord& draft, engine::Rng& rng) {
    // Tries the four directions in random order and stops at the first with a line drawn. The
    // piece's cell and the lines must therefore be set beforehand. If no direction fits, the last
    // one tried stays.
    if (!HasDirection(piece.kind)) return;
    Direction ways[] = {Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT};
    rng.Shuffle(ways);
    for (const Direction way : ways) {
        piece.direction = way;
        const auto ahead = Beside(piece.cell, way);
        if (ahead && draft.lines[*LineBetween(piece.cell, *ahead)]) return;
    }
}

// The cells that cannot be walked to from the player's.
int CountStranded(const BoardPlan& plan) {
    CellSet unreached = plan.cells;
    // Cannons are taken out first, so they are neither counted as stranded nor walked through.
    for (const Cell cannon : plan.CellsOf(PieceKind::Cannon)) unreached.Remove(cannon);
    std::vector<Cell> open = plan.CellsOf(PieceKind::Player);
    while (!open.empty()) {
        const Cell cell = open.back();
        open.pop_back();
        // A cell can be queued by several neighbours; this skips repeats and lets the loop end.
        if (!unreached.Has(cell)) continue;
        unreached.Remove(cell);
        open.insert(open.end(), plan.neighbors[cell].begin(), plan.neighbors[cell].end());
    }
    return unreached.Count();
}

int CountLineBlemishes(const BoardPlan& plan, int mostDiagonals) {
    int diagonals = 0, crossings = 0, deadEnds = 0;
    for (const Line line : plan.lines) {
        if (!line.Diagonal()) continue;
        ++diagonals;
        // Looks up the opposite diagonal of the same square: a line from 0 to 6 is crossed by one
        // from 1 to 5.
        crossings += static_cast<int>(std::ranges::count(plan.lines, Line{line.from + 1, line.to - 1}));
    }
    for (const Cell cell : plan.cells) deadEnds += plan.neighbors[cell].size() == 1;
    // In a connected graph, lines less cells plus one is the number of independent loops. Twelve
    // cells should have 1 + 12 / 10 = 2, so 13 lines are enough and 12 cost one blemish.
    const int loops = static_cast<int>(plan.lines.size()) - plan.cells.Count() + 1;
    return crossings + std::max(0, diagonals - mostDiagonals) + std::max(0, deadEnds - mostDeadEnds) +
           std::max(0, 1 + plan.cells.Count() / 10 - loops);
}

bool Confuses(const BoardPlan& plan, const PieceRecord& piece, Cell player) {
    const auto touches = [&](Cell cell) { return LineBetween(piece.cell, cell).has_value(); };
    switch (piece.kind) {
        case PieceKind::Warp: return std::ranges::any_of(plan.CellsOf(PieceKind::Warp), touches);
        case PieceKind::Slide: return plan.ObstacleOn(plan.SlideOn(piece.cell)->Destination()) != nullptr;
        // A lock on a dead end would bar the way to nothing.
        case PieceKind::Lock: return plan.neighbors[piece.cell].size() < 2;
        case PieceKind::Cannon: {
            const auto line = plan.CannonLine(piece.cell, piece.direction, plan.cells);
            const auto isCannon = [&](Cell cell) { return std::ranges::count(plan.CellsOf(PieceKind::Cannon), cell); };
            // The line of fire must cover at least three cells, miss the player's starting cell
            // and hold no more than one cannon.
            return line.size() < 3 || std::ranges::count(line, player) || std::ranges::count_if(line, isCannon) > 1;
        }
        // The player's piece is tall, and would hide the foe behind it.
        case PieceKind::Enemy: return piece.cell == Beside(player, Direction::UP);
        default: return false;
    }
}

} // namespace

LevelRecord FirstDraft(const Recipe& recipe, const Shape& shape, engine::Rng& rng) {
    LevelRecord draft{.data = {.skips = recipe.passes}, .cells = shape.cells};
    for (const auto& group : shape.lineGroups)
        SetLines(draft, group, rng.Chance(GridLines()[group[0]].Diagonal() ? 0.06f : 0.8f));

    std::vector<Cell> free = Listed(shape.cells);
    rng.Shuffle(free);
    const auto add = [&](int count, PieceRecord piece) {
        for (int i = 0; i < count; ++i) {
            // The count of pieces so far picks the next shuffled cell, so no two share one. More
            // pieces than cells makes `at` throw: a warp pair, one lock with its key, three
            // enemies and the player need eight.
            piece.cell = free.at(draft.pieces.size());
            Aim(piece, draft, rng);
            draft.pieces.push_back(piece);
        }
    };
    add(2 * recipe.warp, {PieceKind::Warp});
    add(recipe.traps, {PieceKind::Trap});
    add(recipe.slides, {PieceKind::Slide});
    add(recipe.cannons, {PieceKind::Cannon});
    // The shared index ties a key to its lock.
    for (int index = 0; index < recipe.locks; ++index) {
        add(1, {.kind = PieceKind::Key, .index = index});
        add(1, {.kind = PieceKind::Lock, .index = index});
    }
    add(recipe.strongEnemies, {.kind = PieceKind::Enemy, .movePower = 2});
    // If the strong enemies already reach the total, this adds none.
    add(recipe.enemies - recipe.strongEnemies, {PieceKind::Enemy});
    add(1, {PieceKind::Player});
    return draft;
}

void Vary(LevelRecord& draft, const Shape& shape, engine::Rng& rng) {
    if (rng.Chance(0.3f)) {
        const auto& group = rng.Pick(shape.lineGroups);
        SetLines(draft, group, !draft.lines[group[0]]);
        return;
    }
    PieceRecord& piece = draft.pieces[rng.Below(draft.pieces.size())];
    const Cell target = rng.Pick(Listed(shape.cells));
    const auto other = std::ranges::find(draft.pieces, target, &PieceRecord::cell);
    // A piece already on the target trades places with the moved one. If the target is the piece's
    // own cell, nothing moves and it is only aimed again.
    if (other != draft.pieces.end()) other->cell = piece.cell;
    piece.cell = target;
    Aim(piece, draft, rng);
}

int CountBlemishes(const BoardPlan& plan, const Recipe& recipe) {
    // Relies on the plan having a player, which FirstDraft adds last.
    const Cell player = plan.CellsOf(PieceKind::Player).front();
    const auto confusing =
        std::ranges::count_if(plan.pieces, [&](auto& piece) { return Confuses(plan, piece, player); });
    return CountStranded(plan) + CountLineBlemishes(plan, recipe.diagonals) + static_cast<int>(confusing);
}

} // namespace levels::chase
