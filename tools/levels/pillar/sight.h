#pragma once

#include <vector>

#include "games/pillar/level_field.h"

namespace pillar {

// All points within `radius` of the line from a to b.
struct Capsule {
    Vec2 a{};
    Vec2 b{};
    float radius = 0;

    static Capsule Around(Vec2 centre, float angle, float length, float radius);
    // Negative inside.
    float DistanceTo(Vec2 point) const;
};

// The outline of a trap, a wall or a cage that stands there and is turned so.
Capsule Outline(const Piece& piece, Vec2 at, float angle);

// What a player sees of the running level.
struct Sight {
    Vec2 ball{};
    Vec2 velocity{};
    float radius = ballRadius;
    PillarHeights pillars;
    std::vector<Vec2> goals; // The fish that can be caught now, and whatever else has to be touched.
    std::vector<Capsule> obstacles;
};

Sight Look(const LevelField& field);

} // namespace pillar
