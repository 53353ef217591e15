#pragma once

#include "games/match3/rules/grid.h"

namespace match3 {

class Chip;

// Something that happened on the board, for the screen to show and sound.
struct BoardEvent {
    enum class Kind {
        ChipLanded,
        ChipCrushed, // Its destruction begins...
        ChipGone,    // ...and ends.
        ChipBurnt,
        ChipChanged, // A glass box took a new colour, or a bomb's fuse was lit.
        ChipCarried, // Through a portal or a teleport, from `cell`.
        ObstacleHit,
        FireGrew,
        JellyHit,
        CellLit,
    };

    Kind kind;
    Cell cell;
    const Chip* chip = nullptr; // For the events of chips; valid only during the call.
};

} // namespace match3
