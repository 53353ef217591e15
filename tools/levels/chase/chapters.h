#pragma once

#include <optional>

#include "global/global.h"
#include "levels/chase/sketch.h"

namespace levels::chase {

inline constexpr int levelCount = DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Pellimor];

// What a generated level must hold.
struct Recipe {
    int moves = 0;             // Of its shortest win.
    int cells = 0;             // Roughly.
    int diagonals = 0;         // At most.
    bool foilsChasing = false; // Heading for the nearest enemy must lose; otherwise it must win.
    int enemies = 0;
    int strongEnemies = 0;
    int passes = 0;
    bool merge = false;
    bool mayMerge = false;
    bool warp = false;
    int traps = 0;
    int slides = 0;
    bool slideChain = false;
    int locks = 0;
    int cannons = 0;
};

// The first levels, and each that brings something new, are drawn by hand.
std::optional<Game::Chaser::LevelRecord> HandMadeLevel(int number);

Recipe RecipeFor(int number);

} // namespace levels::chase
