#pragma once

#include <iosfwd>
#include <limits>
#include <string>

#include "app/options.h"

namespace drive {

struct VerifyRange {
    std::string game; // A console code; empty for all six.
    int from = 1;
    int to = std::numeric_limits<int>::max();
    int every = 1;
};

// Replays the stored solutions by touch, and writes how many cleared their level as one line of JSON.
bool Verify(app::Options options, const VerifyRange& range, std::ostream& summary);

} // namespace drive
