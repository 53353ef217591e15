/*
 * Finds the corners of a loop by cross products, and uses the same sign test to tell which cells
 * lie inside.
 */
#include "games/match3/rules/triangle.h"

#include <algorithm>
#include <vector>

namespace match3 {
namespace {

// Positive when `cell` lies to the left of the line from `from` to `to`, zero when on it.
int SideOfLine(Cell from, Cell to, Cell cell) {
    const glm::ivec2 along = LatticePoint(to) - LatticePoint(from);
    const glm::ivec2 across = LatticePoint(cell) - LatticePoint(from);
    return along.x * across.y - along.y * across.x;
}

} // namespace

bool Triangle::Encloses(Cell cell) const {
    const auto [a, b, c] = TriangleSlot;
    const auto [lowest, highest] =
        std::minmax({SideOfLine(a, b, cell), SideOfLine(b, c, cell), SideOfLine(c, a, cell)});
    // All three signs agree for a cell inside, whichever way round the corners run; a zero, on an
    // edge, fails both tests.
    return lowest > 0 || highest < 0;
}

int Triangle::Score(int base) const {
    // Integer division rounds down: side 2 with a base of 50 earns 50 * 25 / 100 = 12.
    constexpr std::array percentBySide = {20, 25, 30, 40, 50, 100};
    return side <= std::ssize(percentBySide) ? base * percentBySide[side - 1] / 100 : 0;
}

std::optional<Triangle> FindTriangle(std::span<const Cell> loop) {
    std::vector<Cell> corners;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Cell before = loop[(i + loop.size() - 1) % loop.size()];
        const Cell after = loop[(i + 1) % loop.size()];
        // A cell in line with both its neighbours is no corner, so six cells with three corners
        // give side 2.
        if (SideOfLine(before, loop[i], after) != 0) corners.push_back(loop[i]);
    }
    if (corners.size() != 3) return std::nullopt;
    return Triangle{.TriangleSlot = {corners[0], corners[1], corners[2]}, .side = static_cast<int>(loop.size() / 3)};
}

} // namespace match3
