#pragma once

#include <optional>

#include "levels/pillar/playground.h"

namespace pillar {

// The seconds that the touches take, plus how often they change.
float Difficulty(const Touches& touches);

// Whether the touches win two frames early and late, and with the items at their smallest and largest.
bool WinsReliably(Playground& ground, const Level& level, const Touches& touches);

// Whether the level is won by holding that hand still from the start.
bool WinsByHolding(Playground& ground, const Level& level, Hand hand);

struct SearchEffort {
    int flights = 6; // At most so many tries,
    int wins = 2;    // until so many reliable wins, of which the easiest counts.
};

std::optional<Touches> Solve(Playground& ground, const Level& level, engine::Rng& rng, SearchEffort effort = {});

} // namespace pillar
