#pragma once

#include "housing/art/design/room_design.h"

namespace housing {

// What is wrong with the room in any mix of variants, one line each, starting with the file and line: a piece that
// is outside the room, floats, pokes through a wall or another slot's piece, is in the animal's way, hides the
// animal, or is too hidden to tap.
std::vector<std::string> FindFitFaults(const RoomDesign& room);

} // namespace housing
