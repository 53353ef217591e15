#pragma once

#include "levels/pillar/search.h"

namespace pillar {

struct SolvedLevel {
    Level level;
    Touches touches;
};

// Whether two levels have the same pieces in the same places, mirrored or higher up or not.
bool AreAlike(const Level& one, const Level& other);

// Arranges fish and gimmicks by the level's recipe, has the pilot win them, and sets traps beside the way it took.
// The result is unlike all the `others`, and the same for the same number and others.
std::optional<SolvedLevel> Compose(Playground& ground, int number, const std::vector<Level>& others);

} // namespace pillar
