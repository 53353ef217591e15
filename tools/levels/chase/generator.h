#pragma once

#include "levels/chase/grading.h"

namespace levels::chase {

struct SolvedLevel {
    LevelRecord record;
    Solution solution;
};

// The level with that number, its move limit and star targets set from its shortest win. The same every time.
SolvedLevel MakeLevel(int number);

} // namespace levels::chase
