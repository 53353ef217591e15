/*
 * Reads a drawn board into a level record in one pass over its characters. FromSketch walks the
 * rows from the bottom up, turns line marks into links, and asks PieceDrawnAs what stands on each
 * cell. Only cells, lines and pieces are filled in; everything else in the record keeps its
 * default.
 */
#include "levels/chase/sketch.h"

namespace levels::chase {

using namespace Game::Chaser;

namespace {

// Nothing comes back for a plain cell, nor for a mark that is not known, which is thus read as a
// plain cell too.
std::optional<PieceRecord> PieceDrawnAs(char mark, Cell cell) {
    constexpr auto none = std::string_view::npos;
    if (mark == 'P') return PieceRecord{PieceKind::Player, cell};
    if (mark == 'W') return PieceRecord{PieceKind::Warp, cell};
    if (mark == 'T') return PieceRecord{PieceKind::Trap, cell};
    if (mark >= '1' && mark <= '9') return PieceRecord{PieceKind::Enemy, cell, mark - '0'};
    // The place in the string becomes the Direction, so these strings must keep the order of that
    // enum: '<' is at 2, as is 'L' below.
    if (const auto way = std::string_view("^v<>").find(mark); way != none)
        return PieceRecord{.kind = PieceKind::Slide, .cell = cell, .direction = static_cast<Direction>(way)};
    if (const auto way = std::string_view("UDLR").find(mark); way != none)
        return PieceRecord{.kind = PieceKind::Cannon, .cell = cell, .direction = static_cast<Direction>(way)};
    // The index ties a key to its lock: k and K have 0, j and J have 1.
    if (mark == 'k' || mark == 'j') return PieceRecord{.kind = PieceKind::Key, .cell = cell, .index = mark == 'j'};
    if (mark == 'K' || mark == 'J') return PieceRecord{.kind = PieceKind::Lock, .cell = cell, .index = mark == 'J'};
    return std::nullopt;
}

} // namespace

LevelRecord FromSketch(const Sketch& rows) {
    LevelRecord level;
    const auto link = [&](Cell one, Cell other) { level.lines.set(LineBetween(one, other).value()); };
    for (int y = 0; y < std::ssize(rows); ++y) {
        const std::string_view row = rows[rows.size() - 1 - y];
        for (int x = 0; x < std::ssize(row); ++x) {
            const char mark = row[x];
            // Halving leads from a line mark to the cell at its lower left. A '-' at x = 3, y = 2
            // links column 1 of row 1 with column 2.
            const Cell cell = CellAt(x / 2, y / 2), above = cell + gridColumns;
            if (mark == '-') link(cell, cell + 1);
            if (mark == '|') link(cell, above);
            if (mark == '/' || mark == 'X') link(cell, above + 1);
            if (mark == '\\' || mark == 'X') link(cell + 1, above);
            // Cells stand only where both coordinates are even, and a blank there leaves a hole in
            // the board.
            if (x % 2 || y % 2 || mark == ' ') continue;
            level.cells.Add(cell);
            if (const auto piece = PieceDrawnAs(mark, cell)) level.pieces.push_back(*piece);
        }
    }
    OrderForSeating(level.pieces);
    return level;
}

} // namespace levels::chase
