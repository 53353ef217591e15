#pragma once

#include "engine/scene/object.h"
#include "games/common/board_piece.h"
#include "games/pillar/level.h"

namespace Data {

// On the root of a built level: what the controller needs to set the field up for it.
struct LevelData : engine::Component, pillar::Heights {
    explicit LevelData(const pillar::Level& level)
        : Heights(level.heights), plank(level.plank), crossings(level.crossings) {}

    pillar::PlankKind plank;
    int crossings;
};

} // namespace Data

namespace pillar {

// On the part of a built piece that the ball meets.
struct PlacedPiece : games::BoardPiece {
    explicit PlacedPiece(const Piece& piece) : BoardPiece(std::string(NameOf(piece.kind))), piece(piece) {}

    Piece piece;
};

// The level's objects, under a parent on the field.
Data::LevelData& BuildLevel(engine::Object& parent, std::string name, const Level& level);

} // namespace pillar
