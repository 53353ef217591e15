#pragma once

#include "engine/core/math.h"
#include "framework/util/sides.h"

namespace match3 {

using QF::Util::Side;

// Column from the left, row from the bottom. Odd columns stand half a row higher, so the centres form a lattice of
// triangles in which every cell has six neighbours.
struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

// Stage units between columns and between rows.
inline constexpr float slotoffsetx = 95;
inline constexpr float slotoffsety = 109;

Cell Neighbour(Cell cell, Side side);
bool Touch(Cell a, Cell b);

// The cell's centre in columns and half rows, which keeps lattice geometry in whole numbers.
inline glm::ivec2 LatticePoint(Cell cell) {
    return {cell.x, 2 * cell.y + (cell.x & 1)};
}

// The cell's centre, relative to the middle of a board of that size.
engine::Vec2 CellPosition(Cell cell, int width, int height);

} // namespace match3
