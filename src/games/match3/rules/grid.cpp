/*
 * Treats the board as a lattice of columns and half rows, so that contact and stage position both
 * come from LatticePoint's whole numbers.
 */
#include "games/match3/rules/grid.h"

namespace match3 {

Cell Neighbour(Cell cell, Side side) {
    return {cell.x + QF::Util::Utils::SideOffsetX(side), cell.y + QF::Util::Utils::SideOffsetY(side, cell.x % 2 == 0)};
}

bool Touch(Cell a, Cell b) {
    const glm::ivec2 step = glm::abs(LatticePoint(a) - LatticePoint(b));
    // A cell does not touch itself, since a zero step matches neither case.
    return step == glm::ivec2(0, 2) || step == glm::ivec2(1, 1);
}

engine::Vec2 CellPosition(Cell cell, int width, int height) {
    const glm::ivec2 point = LatticePoint(cell);
    return {slotoffsetx * (point.x - (width - 1) / 2.f), slotoffsety * (point.y - (height - 1)) / 2.f};
}

} // namespace match3
