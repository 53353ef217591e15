#pragma once

#include "engine/scene/object.h"
#include "games/pinsweep/level_record.h"

// The board's objects with their trigger boxes and looks. Each is added to the board builder's object.
namespace RB::Main {

// The sand, the wooden frame that stands for the border's walls, and the hedges that stand for the others.
engine::Object& AddFloor(engine::Object& board, const LevelProfileRb& profile);
engine::Object& AddWall(engine::Object& board, glm::ivec2 lowestCell, int length);
engine::Object& AddPin(engine::Object& board, glm::ivec2 cell);
engine::Object& AddBall(engine::Object& board, glm::ivec2 cell);

// Both go by themselves.
engine::Object& AddClashEffect(engine::Object& board, engine::Vec2 at);
engine::Object& AddPinHitEffect(engine::Object& board, engine::Vec2 at);

// Sets the camera above the map so that this board fills the room between the top bar and the bottom row.
void FrameBoard(engine::Object& map, const LevelProfileRb& profile);

} // namespace RB::Main
