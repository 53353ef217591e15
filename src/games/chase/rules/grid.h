#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The grid that every Pellimor level lies on. Cells are named as on a chessboard, from "a1" at the lower left to "e6",
// and a line by the two cells that it joins: "a1-b2".
namespace Game::Chaser {

inline constexpr int gridColumns = 5;
inline constexpr int gridRows = 6;
inline constexpr int gridCells = gridColumns * gridRows;

enum class Direction { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, NONE = 4 };

// Counts row by row from the lower left. This is also the cell order of every level, which breaks ties between routes.
using Cell = int;

constexpr Cell CellAt(int column, int row) {
    return row * gridColumns + column;
}

constexpr int ColumnOf(Cell cell) {
    return cell % gridColumns;
}

constexpr int RowOf(Cell cell) {
    return cell / gridColumns;
}

std::string CellName(Cell cell);
std::optional<Cell> ParseCell(std::string_view name);

// The grid's next cell that way, linked or not.
std::optional<Cell> Beside(Cell cell, Direction direction);

// A set of cells in one word. It iterates in cell order.
class CellSet {
public:
    struct Iterator {
        std::uint32_t rest;
        Cell operator*() const { return std::countr_zero(rest); }
        void operator++() { rest &= rest - 1; }
        bool operator==(const Iterator&) const = default;
    };

    constexpr CellSet() = default;
    static constexpr CellSet All() { return CellSet((1u << gridCells) - 1); }
    static constexpr CellSet Of(Cell cell) { return CellSet(1u << cell); }

    bool Has(Cell cell) const { return bits >> cell & 1; }
    void Add(Cell cell) { bits |= 1u << cell; }
    void Remove(Cell cell) { bits &= ~(1u << cell); }
    bool Empty() const { return bits == 0; }
    int Count() const { return std::popcount(bits); }
    std::uint32_t Bits() const { return bits; }

    CellSet operator|(CellSet other) const { return CellSet(bits | other.bits); }
    CellSet operator&(CellSet other) const { return CellSet(bits & other.bits); }
    CellSet operator-(CellSet other) const { return CellSet(bits & ~other.bits); }
    bool operator==(const CellSet&) const = default;

    Iterator begin() const { return {bits}; }
    Iterator end() const { return {0}; }

private:
    constexpr explicit CellSet(std::uint32_t bits) : bits(bits) {}
    std::uint32_t bits = 0;
};

// A two-way link between touching cells; `from` is the earlier cell.
struct Line {
    Cell from;
    Cell to;

    bool Diagonal() const { return ColumnOf(from) != ColumnOf(to) && RowOf(from) != RowOf(to); }
    bool operator==(const Line&) const = default;
};

inline constexpr int gridLines =
    (gridColumns - 1) * gridRows + gridColumns * (gridRows - 1) + 2 * (gridColumns - 1) * (gridRows - 1);

// Every line of the grid in line order: the horizontal ones, the vertical ones, then the diagonals.
std::span<const Line, gridLines> GridLines();

// The place in line order of the line between two cells, if they touch.
std::optional<int> LineBetween(Cell one, Cell other);

std::string LineName(Line line);
std::optional<int> ParseLine(std::string_view name);

} // namespace Game::Chaser
