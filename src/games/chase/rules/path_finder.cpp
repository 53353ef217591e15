#include "games/chase/rules/path_finder.h"

#include <algorithm>
#include <cassert>

namespace Game::Chaser {

void ChaserPathFinder::initialize(const BoardPlan& plan, CellSet liveCells) {
    _currentGraph = {};
    liveNeighbors = {};
    for (const Cell cell : liveCells) {
        liveNeighbors[cell] = plan.neighbors[cell];
        std::erase_if(liveNeighbors[cell], [&](Cell neighbor) { return !liveCells.Has(neighbor); });
        CellSet edges;
        for (const Cell neighbor : liveNeighbors[cell]) edges.Add(neighbor);
        _currentGraph.add_vertex(cell, edges);
    }
    _currentGraph.AddSlides(plan.slides);
}

void ChaserPathFinder::AddUnreachableCells(Cell cell, bool isBackup) {
    assert(!unreachableCells.Has(cell));
    unreachableCells.Add(cell);
    if (isBackup) backupCells.push_back(cell);
}

void ChaserPathFinder::AddUnreachableCells(std::span<const Cell> cells, std::span<const bool> areBackups) {
    assert(cells.size() == areBackups.size());
    for (std::size_t i = 0; i < cells.size(); ++i) AddUnreachableCells(cells[i], areBackups[i]);
}

void ChaserPathFinder::RemoveUnreachableCells(Cell cell) {
    unreachableCells.Remove(cell);
    std::erase(backupCells, cell);
}

Path ChaserPathFinder::findPath(Cell start, Cell goal) const {
    Path path = _currentGraph.Shortest_Path(start, goal, unreachableCells);
    return path.empty() ? GetTemporaryPath(start) : path;
}

std::optional<Cell> ChaserPathFinder::FirstStep(Cell start, Cell goal) const {
    if (start == goal) return std::nullopt;
    const Path path = findPath(start, goal);
    return path.empty() ? std::nullopt : std::optional(path.back());
}

Path ChaserPathFinder::GetTemporaryPath(Cell start) const {
    Path nearest;
    for (const Cell lock : backupCells) {
        Path path = _currentGraph.Shortest_Path(start, lock, unreachableCells - CellSet::Of(lock));
        if (!path.empty() && (nearest.empty() || path.size() < nearest.size())) nearest = std::move(path);
    }
    if (nearest.size() != 1) return nearest;

    // Beside the lock the enemy paces to and fro, if it has the room.
    const auto open =
        std::ranges::find_if(liveNeighbors[start], [&](Cell cell) { return !unreachableCells.Has(cell); });
    return open != liveNeighbors[start].end() ? Path{*open} : nearest;
}

} // namespace Game::Chaser
