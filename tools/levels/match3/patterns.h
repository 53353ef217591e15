#pragma once

#include <vector>

#include "levels/match3/sketch.h"

// Symmetrical 7 x 7 pictures, in which '#' marks a cell.
namespace match3 {

// The outlines of boards.
const std::vector<Picture>& Shapes();

// Figures that jelly, light and pieces are laid out in.
const std::vector<Picture>& Motifs();

} // namespace match3
