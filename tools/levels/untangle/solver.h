#pragma once

#include <functional>

#include "levels/untangle/figure.h"

namespace levels::untangle {

// For each point, the point whose starting place it ends on.
using Arrangement = std::vector<int>;

// The fewest swaps that lead to the arrangement.
std::vector<Pair> SwapsTo(const Arrangement& arrangement);

// Whether at most that many swaps lead to a board without crossings that `counts`. The search is exhaustive on small
// boards; on large ones it gives up after a fixed amount of work, and answers false.
bool CanUntangle(const Drawing& start, int swaps, const std::function<bool(const Arrangement&)>& counts);

} // namespace levels::untangle
