#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/options.h"

namespace drive {

struct MonkeyRun {
    std::uint64_t seed = 0;
    long steps = 1000;
    std::string from = "new"; // A save stage: new, half or finished.
};

// Random touches, drags, back keys, focus changes and restarts on whatever screen is up. It fails on an error in the
// log, a negative balance, a game that ends by itself, or a screen from which no input leads back to the lobby; then it
// prints the last commands as a script that replays them. Writes one line of JSON.
bool Monkey(app::Options options, const MonkeyRun& run, std::ostream& summary);

} // namespace drive
