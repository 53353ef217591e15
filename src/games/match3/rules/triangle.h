#pragma once

#include <array>
#include <optional>
#include <span>

#include "games/match3/rules/grid.h"

namespace match3 {

// A closed loop of cells with exactly three corners.
struct Triangle {
    std::array<Cell, 3> TriangleSlot; // Its corners.
    int side = 1;                     // Steps along one edge: a third of the loop's cells.

    // Cells on the edges are not enclosed.
    bool Encloses(Cell cell) const;

    // What each chip crushed by this triangle earns on top of its own score.
    int Score(int base) const;
};

// Each cell of the loop touches the next, and the last touches the first, which may lie in the middle of an edge.
std::optional<Triangle> FindTriangle(std::span<const Cell> loop);

} // namespace match3
