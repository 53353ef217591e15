#pragma once

#include <iosfwd>

#include "app/options.h"

namespace drive {

// Plays a new game to its end by touch alone, restarting the app now and then, and keeps its own books to check the
// game's against. `levelsPerGame` stops it early, for a sample. Writes one line of JSON.
bool Playthrough(app::Options options, int levelsPerGame, std::ostream& summary);

} // namespace drive
