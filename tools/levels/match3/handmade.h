#pragma once

#include <map>

#include "levels/match3/sketch.h"

namespace match3 {

// By level number: the tutorial levels, and each level that shows a piece for the first time.
const std::map<int, Sketch>& HandmadeLevels();

} // namespace match3
