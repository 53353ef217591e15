#pragma once

#include "games/pillar/level_data.h"

// Each fills an object that already stands where the piece does.
namespace pillar {

void LayOutFish(engine::Object& spot, const Piece& piece, const Level& level);
void LayOutSpinner(engine::Object& spot, const Piece& piece);
void LayOutSweeper(engine::Object& spot, const Piece& piece);
void LayOutWall(engine::Object& spot, const Piece& piece);
void LayOutTrampoline(engine::Object& spot, const Piece& piece);
void LayOutBelt(engine::Object& spot, const Piece& piece);
void LayOutSizeShifter(engine::Object& spot, const Piece& piece);
void LayOutBalloon(engine::Object& spot);
void LayOutPortals(engine::Object& spot, const Piece& piece);
void LayOutGlove(engine::Object& spot, const Piece& piece);
void LayOutParcel(engine::Object& spot, const Piece& piece);
void LayOutCage(engine::Object& spot, const Piece& piece);

// The piece's picture, which springs up as the level starts.
engine::Object& AddPieceLook(engine::Object& holder, const Piece& piece);

} // namespace pillar
