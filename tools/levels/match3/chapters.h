#pragma once

#include <vector>

#include "games/match3/rules/level_profile.h"
#include "global/global.h"

namespace match3 {

inline constexpr int levelCount = DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Quorzel];

enum class Piece { Block, HardBlock, Fence, Prism, Stone, Portal, Glass, Fire, Bomb, Chamber, Teleport };

// What the programme of the game asks of one level.
struct Recipe {
    FieldTarget target = FieldTarget::None;
    std::vector<Piece> pieces;
    int deepestJelly = 1;
    bool ponds = false; // The board may have gaps in its columns.
    int colours = 4;
    int moves = 0;        // Roughly how long it should be.
    double lossShare = 0; // How often the bot should lose it.
};

Recipe RecipeFor(int level);

} // namespace match3
