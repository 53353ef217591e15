#pragma once

#include "levels/ballshot/solver.h"

namespace ballshot {

struct SolvedLevel {
    GmLevel level;
    Solution solution;
};

// The same number always gives the same level. Throws when the plan's row for it cannot be met.
SolvedLevel Generate(int number);

// Whether the game joins these stars into a figure that never crosses itself, whichever star it starts from.
bool MakesAFigure(std::span<const engine::Vec3> stars);

} // namespace ballshot
