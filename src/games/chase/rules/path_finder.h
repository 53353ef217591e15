#pragma once

#include <optional>
#include <span>
#include <vector>

#include "games/chase/rules/graph.h"

namespace Game::Chaser {

// Tells an enemy where to go: to the player, or to the nearest lock when there is no way through.
class ChaserPathFinder {
public:
    // Builds the graph of the cells that still stand. The unreachable cells are kept.
    void initialize(const BoardPlan& plan, CellSet liveCells);

    // A backup cell, which is a lock's, may serve as a goal when the player cannot be reached.
    void AddUnreachableCells(Cell cell, bool isBackup);
    void AddUnreachableCells(std::span<const Cell> cells, std::span<const bool> areBackups);
    void RemoveUnreachableCells(Cell cell);

    Path findPath(Cell start, Cell goal) const;

    // The path's first step. Without one the enemy stands still, as it does when it has already reached the player.
    std::optional<Cell> FirstStep(Cell start, Cell goal) const;

private:
    Path GetTemporaryPath(Cell start) const;

    Graph _currentGraph;
    Neighbors liveNeighbors;
    CellSet unreachableCells;
    std::vector<Cell> backupCells; // In the order they were added, which breaks ties.
};

} // namespace Game::Chaser
