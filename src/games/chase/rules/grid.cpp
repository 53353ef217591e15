/*
 * Holds the geometry of the fixed grid: the table of its lines, built at compile time, and the
 * conversions between cells, lines and their names. Names and neighbours that fall off the grid
 * come back as nullopt.
 */
#include "games/chase/rules/grid.h"

#include <algorithm>
#include <array>

namespace Game::Chaser {
namespace {

constexpr bool OnGrid(int column, int row) {
    return column >= 0 && column < gridColumns && row >= 0 && row < gridRows;
}

// Each step leads to a later cell, so `from` is the earlier end and no link appears twice. The
// steps give 24, 25, 20 and 20 lines, 89 in all, which fills the array exactly.
constexpr auto allLines = [] {
    constexpr int steps[][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
    std::array<Line, gridLines> lines{};
    int count = 0;
    for (const auto& [right, up] : steps) {
        for (Cell cell = 0; cell < gridCells; ++cell) {
            const int column = ColumnOf(cell) + right, row = RowOf(cell) + up;
            if (OnGrid(column, row)) lines[count++] = {cell, CellAt(column, row)};
        }
    }
    return lines;
}();

} // namespace

std::string CellName(Cell cell) {
    // Cell 7 is column 2, row 1, hence "c2".
    return {static_cast<char>('a' + ColumnOf(cell)), static_cast<char>('1' + RowOf(cell))};
}

std::optional<Cell> ParseCell(std::string_view name) {
    if (name.size() != 2 || !OnGrid(name[0] - 'a', name[1] - '1')) return std::nullopt;
    return CellAt(name[0] - 'a', name[1] - '1');
}

std::optional<Cell> Beside(Cell cell, Direction direction) {
    const int column = ColumnOf(cell) + (direction == Direction::RIGHT) - (direction == Direction::LEFT);
    const int row = RowOf(cell) + (direction == Direction::UP) - (direction == Direction::DOWN);
    // NONE needs its own test, as it would otherwise return the cell itself.
    if (direction == Direction::NONE || !OnGrid(column, row)) return std::nullopt;
    return CellAt(column, row);
}

std::span<const Line, gridLines> GridLines() {
    return allLines;
}

std::optional<int> LineBetween(Cell one, Cell other) {
    // The table stores the earlier cell first, so the ends are sorted before the search; b2 and a1
    // find a1-b2.
    const auto found = std::ranges::find(allLines, Line{std::min(one, other), std::max(one, other)});
    if (found == allLines.end()) return std::nullopt;
    return static_cast<int>(found - allLines.begin());
}

std::string LineName(Line line) {
    return CellName(line.from) + "-" + CellName(line.to);
}

std::optional<int> ParseLine(std::string_view name) {
    if (name.size() != 5 || name[2] != '-') return std::nullopt;
    const auto one = ParseCell(name.substr(0, 2)), other = ParseCell(name.substr(3));
    return one && other ? LineBetween(*one, *other) : std::nullopt;
}

} // namespace Game::Chaser
