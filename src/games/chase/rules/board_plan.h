#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "games/chase/rules/level_record.h"

namespace Game::Chaser {

inline constexpr int maxSlideDestinations = 4;

// For each cell, the cells that it is linked to, in line order.
using Neighbors = std::array<std::vector<Cell>, gridCells>;

struct SlideRoute {
    std::vector<Cell> path; // From the slide's own cell, along any further slides, to the first cell without one.

    Cell Entry() const { return path.front(); }
    Cell InvalidCellToComeFrom() const { return path[1]; }
    Cell Destination() const { return path.back(); }
};

// A level that has passed its checks, with its lines turned into neighbours, its pieces seated and its slides traced.
struct BoardPlan {
    Data::ChaserLevelData data;
    CellSet cells;
    std::vector<Line> lines;
    Neighbors neighbors;
    std::vector<PieceRecord> pieces; // Each on a cell of its own.
    std::vector<SlideRoute> slides;  // In piece order.

    const PieceRecord* ObstacleOn(Cell cell) const;
    const SlideRoute* SlideOn(Cell cell) const;
    std::vector<Cell> CellsOf(PieceKind kind) const;

    // The linked cell next to this one in that direction.
    std::optional<Cell> GetCellInDirection(Cell cell, Direction direction) const;

    // The cannon's own cell and those that it sweeps, up to the end of the links or the first cell that is not `live`.
    std::vector<Cell> CannonLine(Cell cell, Direction direction, CellSet live) const;
};

// The plan, or in words what is wrong with the level.
std::variant<BoardPlan, std::string> TryPlanBoard(const LevelRecord& level);

// Throws DataError, naming `location` and the fault, for a level that cannot be played.
BoardPlan PlanBoard(const LevelRecord& level, std::string_view location);

} // namespace Game::Chaser
