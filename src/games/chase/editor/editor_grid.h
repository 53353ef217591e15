#pragma once

#include <array>

#include "games/chase/board_geometry.h"
#include "games/chase/rules/level_record.h"

namespace Game::Editor::Chaser {

using engine::Object;
using engine::Ref;
using Game::Chaser::Cell;
using Game::Chaser::LevelRecord;

// A cell or a line of the grid. Switched off, it shows as a ghost.
class GridPart : public engine::Component {
public:
    bool IsOn() const { return on; }
    void SetOn(bool value);

    Ref<Object> picture;
    Ref<Object> ghost;

private:
    bool on = false;
};

class EditorChaserCellData : public GridPart {
public:
    explicit EditorChaserCellData(Cell id) : id(id) {}
    const Cell id;
};

class EditorLineData : public GridPart {
public:
    explicit EditorLineData(Game::Chaser::Line line) : adjoinedCells(line) {}
    const Game::Chaser::Line adjoinedCells;
};

// The whole grid, with every cell and line there to be switched on.
class PellimorLevel : public engine::Component {
public:
    std::array<Ref<EditorChaserCellData>, Game::Chaser::gridCells> editorCellDatas;
    std::array<Ref<EditorLineData>, Game::Chaser::gridLines> editorLineDatas;
    const Game::Chaser::BoardGeometry geometry{Game::Chaser::CellSet::All()};

    // Switches on exactly the level's cells and lines.
    void Show(const LevelRecord& level);

    // Bakes the cells that are on, and the lines that are on between two of them, into the level.
    void SetLevel(LevelRecord& level) const;

    // The cell or line at a point in the grid's own units, if any.
    GridPart* PartAt(engine::Vec2 point) const;
};

PellimorLevel& AddEditorGrid(Object& parent);

} // namespace Game::Editor::Chaser
