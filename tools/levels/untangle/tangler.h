#pragma once

#include <cstdint>

#include "games/untangle/map_data.h"
#include "levels/untangle/figure.h"

namespace levels::untangle {

struct Tangle {
    Drawing start;
    std::vector<Pair> solution;
};

// Tangles the figure so that its own number of swaps brings it back, no fewer are found to clear the board, and few
// lines pass under other points. Throws when it finds no such tangle.
Tangle MakeTangle(const Figure& figure, std::uint64_t seed);

Knotwhirl::Data::KnotwhirlMapData ToMap(const Drawing& drawing, int level);

} // namespace levels::untangle
