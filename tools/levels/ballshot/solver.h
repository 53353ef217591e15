#pragma once

#include <optional>
#include <vector>

#include "levels/ballshot/table.h"

namespace ballshot {

using Solution = std::vector<Shot>;

inline constexpr int gradingPlays = 512;

// The table's level, measured as -log2 of the share of random plays that win; no win at all counts as half a win.
// Fewer plays are the first of the same sample.
float Difficulty(Table& table, int plays = gradingPlays);

// Whether the level can still be won after any one of the shots is off by a degree or by 3 % of full power.
bool ForgivesAHand(Table& table, const Solution& solution);

// A forgiving win in at most that many shots, in as few as a beam search finds.
std::optional<Solution> Solve(Table& table, int mostShots);

} // namespace ballshot
