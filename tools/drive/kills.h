#pragma once

#include <cstdint>
#include <iosfwd>

#include "app/options.h"

namespace drive {

struct KillRun {
    int kills = 1000;
    std::uint64_t seed = 0;
    int chains = 5;           // Saves played and killed side by side, each in processes of its own.
    int longestPlayMs = 1000; // Of real time between a start and its kill.
};

// Plays past the tutorial at random and kills the game at random moments; after each kill a new start must find the
// progress of the last frame that ended, or of the one under way. Writes one line of JSON.
bool Kills(app::Options options, const KillRun& run, std::ostream& summary);

} // namespace drive
