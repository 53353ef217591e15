#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "app/options.h"

namespace drive {

struct FuzzRun {
    std::uint64_t seed = 0;
    int count = 10000;             // Damaged inputs for each reader.
    int first = 0;                 // The number of the first input, so that one that failed can be fed again alone.
    std::string only;              // A reader's name; all of them when empty.
    bool play = true;              // Whether the game goes on to play what a level's or the save's reader took.
    std::filesystem::path writeTo; // Writes the first input there instead of feeding it.
};

// Feeds damaged files and answers to every reader of outside data, and fails on a crash, a hang or an exception that
// the reader's callers do not expect. The same seed gives the same inputs. Writes one line of JSON.
bool Fuzz(app::Options options, const FuzzRun& run, std::ostream& summary);

} // namespace drive
