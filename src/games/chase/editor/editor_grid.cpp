/*
 * Builds the editor's grid of islands and bridges, and carries it to and from a LevelRecord. Each
 * part holds a picture and a ghost, of which SetOn shows one. Show switches the parts to match a
 * record, SetLevel reads the switches back into one, and PartAt finds the part under a touch.
 * Cells are indexed by their id and lines by their place in GridLines().
 */
#include "games/chase/editor/editor_grid.h"

#include "engine/render/shapes.h"
#include "games/chase/board_layout.h"
#include "games/common/board_piece.h"

namespace Game::Editor::Chaser {

using namespace Game::Chaser;
using engine::Vec2;

namespace {

// Half the size of an island's top, and how near to a line a touch must come.
constexpr Vec2 cellReach{50, 42};
constexpr float lineReach = 26;
constexpr engine::Color ghostColor = engine::Rgb(0xFFFFFF, 0.3f);

// Clamping the share keeps the nearest point between the ends. From (0, 0) to (100, 0), the point
// (130, 40) has a share of 1.3, which becomes 1, so the distance is 50. The ends must differ, or
// the division is by zero.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = glm::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.f, 1.f);
    return glm::distance(point, from + share * along);
}

EditorChaserCellData& AddCell(PellimorLevel& grid, Cell id) {
    Object& root = grid.object->Child(CellName(id), {.at = grid.geometry.PositionOf(id)});
    root.tag = "EditorCell";
    root.Add<games::BoardPiece>("cell");
    auto& cell = root.Add<EditorChaserCellData>(id);
    cell.picture = AddIsland(root, id);
    cell.ghost = root.Child("Ghost", {.size = cellReach * Vec2(1.8f, 1.5f)});
    cell.ghost->Add<engine::Fill>(ghostColor, cellReach.y);
    return cell;
}

EditorLineData& AddLine(PellimorLevel& grid, Line line) {
    Object& root = grid.object->Child(LineName(line));
    root.tag = "EditorLine";
    auto& data = root.Add<EditorLineData>(line);
    data.picture = AddBridge(root, line, grid.geometry);
    data.ghost = root.Child("Ghost");
    const Vec2 from = grid.geometry.PositionOf(line.from), to = grid.geometry.PositionOf(line.to);
    // The ghost stops 56 short of either cell's centre, which leaves the islands' middles free.
    const Vec2 inset = glm::normalize(to - from) * 56.f;
    data.ghost->Add<engine::Line>(5, ghostColor).points = {from + inset, to - inset};
    return data;
}

} // namespace

void GridPart::SetOn(bool value) {
    on = value;
    picture->SetActive(on);
    ghost->SetActive(!on);
}

void PellimorLevel::Show(const LevelRecord& level) {
    for (const auto& cell : editorCellDatas) cell->SetOn(level.cells.Has(cell->id));
    for (int line = 0; line < gridLines; ++line) editorLineDatas[line]->SetOn(level.lines[line]);
}

void PellimorLevel::SetLevel(LevelRecord& level) const {
    level.cells = {};
    for (const auto& cell : editorCellDatas) {
        if (cell->IsOn()) level.cells.Add(cell->id);
    }
    // Must follow the cells, because a line counts only if both its ends made it into the level. A
    // line left on beside a missing cell is written as off, while its switch in the grid stays as
    // it was.
    for (int line = 0; line < gridLines; ++line) {
        const auto [from, to] = editorLineDatas[line]->adjoinedCells;
        level.lines[line] = editorLineDatas[line]->IsOn() && level.cells.Has(from) && level.cells.Has(to);
    }
}

GridPart* PellimorLevel::PartAt(Vec2 point) const {
    for (const auto& cell : editorCellDatas) {
        // Dividing by the reach turns the island's ellipse into a unit circle: an offset of (30,
        // 21) gives (0.6, 0.5) and hits, while the corner (50, 42) gives (1, 1) and misses. Cells
        // come first, so an island wins over the lines that run into it.
        if (glm::length((point - geometry.PositionOf(cell->id)) / cellReach) <= 1) return cell.Get();
    }
    GridPart* nearest = nullptr;
    float best = lineReach;
    for (const auto& line : editorLineDatas) {
        const auto [from, to] = line->adjoinedCells;
        if (const float distance = DistanceToSegment(point, geometry.PositionOf(from), geometry.PositionOf(to));
            distance < best) {
            best = distance;
            nearest = line.Get();
        }
    }
    return nearest;
}

PellimorLevel& AddEditorGrid(Object& parent) {
    Object& root = parent.Child("Grid", {.size = cellPitch * Vec2(gridColumns, gridRows)});
    auto& grid = root.Add<PellimorLevel>();
    for (int line = 0; line < gridLines; ++line) grid.editorLineDatas[line] = AddLine(grid, GridLines()[line]);
    for (const Cell id : CellSet::All()) grid.editorCellDatas[id] = AddCell(grid, id);
    // Sends each new part through SetOn once, so that picture and ghost agree with the switch from
    // the start.
    grid.Show({});
    return grid;
}

} // namespace Game::Editor::Chaser
