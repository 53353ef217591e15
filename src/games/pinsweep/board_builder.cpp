#include "games/pinsweep/board_builder.h"

#include "games/pinsweep/ball.h"
#include "games/pinsweep/pieces_layout.h"
#include "global/global.h"

namespace RB::Main {

using namespace engine;

void scMapcreator::CreateMap() {
    if (TestLevel != 0) GLOBAL::iSelectLevel = TestLevel;
    Clear();
    profile = LoadLevel(GLOBAL::iSelectLevel);

    // With its middle at the origin, the board shakes about its middle and the camera never has to move.
    object->MoveTo(-CellCentre(Vec2(profile.width - 1, profile.height - 1) / 2.f));
    gBot = AddFloor(*object, profile);
    for (const glm::ivec2 cell : profile.CellsOf(LevelProfileRb::pin)) gPins.push_back(AddPin(*object, cell));
    gBall = AddBall(*object, profile.CellsOf(LevelProfileRb::ball).front());
    CreateWalls();
}

void scMapcreator::Clear() {
    if (gBall) gBall->Get<scBall>()->ClearEff();
    object->DestroyChildren();
    gWalls.clear();
    gPins.clear();
    gBall = gBot = nullptr;
}

// Wall cells that follow one another in a column are one wall.
void scMapcreator::CreateWalls() {
    const std::vector<glm::ivec2> cells = profile.CellsOf(LevelProfileRb::wall);
    for (std::size_t first = 0, next = 0; first < cells.size(); first = next) {
        while (next < cells.size() && cells[next] == cells[first] + glm::ivec2(0, next - first)) ++next;
        gWalls.push_back(AddWall(*object, cells[first], next - first));
    }
}

} // namespace RB::Main
