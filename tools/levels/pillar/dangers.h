#pragma once

#include "levels/pillar/curriculum.h"
#include "levels/pillar/playground.h"

namespace pillar {

// Adds a symmetrical group of traps of that twist which the winning touches pass closely but safely. False, and the
// level unchanged, when there is no place for one.
bool AddDangers(Playground& ground, Level& level, const Touches& touches, Twist twist, engine::Rng& rng);

} // namespace pillar
