#pragma once

#include "games/chase/board_geometry.h"
#include "games/chase/rules/board_plan.h"

namespace Game::Chaser {

// On the root of a level's objects.
class ChaserBoard : public engine::Component {
public:
    explicit ChaserBoard(BoardPlan plan) : plan(std::move(plan)) {}

    const BoardPlan plan;
};

// The level's linked cells in cell order, then its pieces, each seated on its cell.
void LayOutBoard(engine::Object& root, const BoardPlan& plan);

engine::Object& AddIsland(engine::Object& parent, Cell cell);
engine::Object& AddBridge(engine::Object& parent, Line line, const BoardGeometry& geometry);

} // namespace Game::Chaser
