#pragma once

#include <string>
#include <vector>

#include "levels/chase/solver.h"

namespace levels::chase {

using Game::Chaser::LevelRecord;

// What the level uses: "diagonal", "pass", "strong", "merge", "warp", "trap", "slide", "key", "lock" and "cannon".
std::vector<std::string> FeaturesOf(const LevelRecord& level, const Solution& solution);

bool SolutionMerges(const BoardPlan& plan, const Solution& solution);

// How many obstacles, passes included, could be left out with the solution still winning and still the shortest.
int CountIdlePieces(const LevelRecord& level, const Solution& solution);

// Equal for two levels exactly when one is the other moved, mirrored or turned.
std::string Fingerprint(const LevelRecord& level);

} // namespace levels::chase
