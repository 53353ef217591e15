#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"

namespace drive {

// One turn of Glimmerax, as a finger plays it.
struct Shot {
    int swapWith = 0; // The ball that is tapped first; 0 is the shooter itself, so no tap.
    Vec2 drag{};      // Stage units from where the finger came down; the ball flies the other way.
};

// A solution reads "0:37,-171 2:-120,40": for each shot, the ball to swap with and the drag.
std::vector<Shot> ParseShots(const std::string& solution);
std::string ShotsText(const std::vector<Shot>& shots);

// Returns when the turn has ended.
void PlayShot(Driver& driver, const Shot& shot);

} // namespace drive
