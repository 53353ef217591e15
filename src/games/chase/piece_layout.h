#pragma once

#include <string>

#include "games/chase/entity.h"

namespace Game::Chaser {

inline constexpr const char* skinPlayerPath = "PELLI_SKIN/Character_Player";
inline constexpr const char* skinEnemyPath = "PELLI_SKIN/Character_Enemy";

void RegisterSkinPieces();

// The piece in its usual skin, with the record's power, direction or index, at that point of the board.
ChaserEntity& AddPiece(Object& board, const PieceRecord& record, engine::Vec2 at);

// Marks a cell that a cannon sweeps, and the bridge by which the ball comes.
void AddLineMark(Object& parent, engine::Vec2 at, Direction direction);

std::string KeyArt(int index);

} // namespace Game::Chaser
