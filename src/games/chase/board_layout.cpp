/*
 * Builds a level's objects from its plan: first the cells with their islands, then the bridges,
 * then the pieces. Bridges link the cells they join, and pieces are seated on cells, so both need
 * the cells to exist already. Islands and bridges pop in row by row.
 */
#include "games/chase/board_layout.h"

#include "engine/render/sprite.h"
#include "games/chase/piece_layout.h"
#include "games/common/board_piece.h"

namespace Game::Chaser {
namespace {

// The board grows from its bottom row upwards.
void PopIn(Object& object, Cell cell, float extraDelay) {
    // The present scale becomes the tween's goal and the object starts at zero, so a caller must
    // set the final scale, mirroring included, beforehand.
    const engine::Vec3 scale = std::exchange(object.scale, {});
    // An island in row 3 waits 0.12 s, and a bridge ending there 0.20 s, so it follows its island.
    engine::TweenScale(object, scale, 0.28f).With(engine::Ease::OutBack).Delay(0.04f * RowOf(cell) + extraDelay);
}

} // namespace

void LayOutBoard(Object& root, const BoardPlan& plan) {
    root.Add<ChaserBoard>(plan);
    const BoardGeometry geometry(plan.cells);
    // Entries for cells outside the plan stay null, so each line and piece must name a cell from
    // plan.cells.
    std::array<ChaserCellData*, gridCells> cells{};
    for (const Cell id : plan.cells) {
        cells[id] = &root.Child(CellName(id), {.at = geometry.PositionOf(id)}).Add<ChaserCellData>(id);
        cells[id]->object->Add<games::BoardPiece>("cell");
        cells[id]->island = AddIsland(*cells[id]->object, id);
        PopIn(*cells[id]->island, id, 0);
    }
    for (const Line line : plan.lines) {
        Object& bridge = AddBridge(root, line, geometry);
        PopIn(bridge, line.to, 0.08f);
        // Runs once for each direction, so both cells list each other and share the one bridge.
        for (const auto& [cell, other] : {std::pair(line.from, line.to), std::pair(line.to, line.from)}) {
            cells[cell]->neighbors.emplace_back(cells[other]);
            cells[cell]->bridges.emplace_back(bridge);
        }
    }
    for (const PieceRecord& record : plan.pieces) {
        ChaserEntity& piece = AddPiece(root, record, geometry.PositionOf(record.cell));
        piece.StandOn(*cells[record.cell]);
    }
}

Object& AddIsland(Object& parent, Cell cell) {
    Object& island = parent.Child("Island");
    island.order = layer::islands;
    island.SetScale(artScale);
    island.Add<engine::Sprite>("chase/island");
    island.Child("Stone").Add<engine::Sprite>("chase/cell_plain");
    // Cells 1, 4 and 7 get a daisy, mirrored on the odd ones, 1 and 7. The choice depends on the
    // number alone, so a cell looks the same each time.
    if (cell % 3 == 1) {
        Object& daisy = island.Child("Daisy");
        daisy.Add<engine::Sprite>("chase/daisy");
        daisy.scale.x = cell % 2 ? -1 : 1;
    }
    return island;
}

Object& AddBridge(Object& parent, Line line, const BoardGeometry& geometry) {
    const int across = ColumnOf(line.to) - ColumnOf(line.from);
    Object& bridge = parent.Child(LineName(line), {.at = geometry.MiddleOf(line)});
    bridge.order = layer::bridges;
    // A line that runs to a lower column uses the same picture mirrored.
    bridge.scale = {across < 0 ? -artScale : artScale, artScale, 1};
    bridge.Add<engine::Sprite>(line.Diagonal() ? "chase/bridge_aslant"
                               : across        ? "chase/bridge_across"
                                               : "chase/bridge_along");
    return bridge;
}

} // namespace Game::Chaser
