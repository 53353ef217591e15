#pragma once

#include <string_view>
#include <vector>

#include "games/ballshot/level_record.h"

namespace ballshot {

struct Obstacle {
    ObstacleKind kind;
    Placement placement;
};

enum class Symmetry { Mirror, HalfTurn };

// An arrangement of obstacles. Only one of each symmetric pair is listed.
struct Motif {
    std::string_view name;
    std::vector<Obstacle> half;
    Symmetry symmetry = Symmetry::Mirror;
    bool sealed = false; // It cuts the board into rooms, so only a swap reaches them all.

    engine::Vec2 Twin(engine::Vec2 point) const;
    std::vector<Obstacle> Obstacles() const;
};

const Motif& MotifNamed(std::string_view name);

} // namespace ballshot
