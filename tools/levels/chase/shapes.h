#pragma once

#include <vector>

#include "games/chase/rules/grid.h"

namespace levels::chase {

// The outline of a board: its cells, and the lines that fit between them. Lines come in the groups that the outline's
// symmetry maps onto each other, so any choice of groups keeps the board symmetric.
struct Shape {
    Game::Chaser::CellSet cells;
    std::vector<std::vector<int>> lineGroups;
};

// From the fewest cells to the most.
const std::vector<Shape>& Shapes();

} // namespace levels::chase
