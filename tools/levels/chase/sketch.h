#pragma once

#include <string_view>
#include <vector>

#include "games/chase/rules/level_record.h"

namespace levels::chase {

// A board drawn in text, top row first, with its lower left on the grid's "a1". Cells stand on every second row and
// column, with the lines - | / \ and X between them.
//
//   o  plain cell     P  player     1 to 9  enemy of that power     W  warp     T  trap
//   ^ v < >  slides     U D L R  cannons     k K  and  j J  two keys, each with its lock
using Sketch = std::vector<std::string_view>;

Game::Chaser::LevelRecord FromSketch(const Sketch& rows);

} // namespace levels::chase
