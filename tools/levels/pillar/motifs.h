#pragma once

#include <vector>

#include "games/pillar/level.h"

namespace pillar {

// A figure of fish. Places are measured from the ball's centre as it rests in the middle of the raised plank.
struct Motif {
    std::vector<Vec2> fish;
    float ballStartX = 0;

    // How far below the resting ball the lowest fish swims.
    float Depth() const;
};

const std::vector<Motif>& Motifs();

} // namespace pillar
