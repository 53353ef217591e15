#pragma once

#include <string>
#include <vector>

#include "games/match3/rules/level_profile.h"

namespace match3 {

// Rows of characters, the top row first.
using Picture = std::vector<std::string>;

// A level as its designer draws it.
//
//   pieces   -  no cell          .  a dealt chip      r g b y v n  a chip of that colour (n orange)
//            c  sugar            o  rolling stone     x  glass box      *  bomb      ^ u  prism facing up, down
//            1 2 3  stone block  f  fire              #  fenced chip    A to F  chamber, door from the top clockwise
//            p q  portal entry   P Q  their exits     _  an empty cell
//   floor    1 2 3  jelly        L  lit               anything else: nothing
//
// The top cell of each column generates chips, unless a portal feeds it; the bottom cell lets sugar out, unless it
// is a portal. The main goal follows from what is drawn.
struct Sketch {
    Picture pieces;
    Picture floor;
    int colours = 4;
    std::vector<int> colourGoals;
    int sugarToCome = 0;
    bool teleports = false; // Carry chips over every gap in a column.
    float stonePortion = 0;
    float glassBoxPortion = 0;
    float prismPortion = 0;
    float bombPortion = 0;
};

LevelProfile BuildLevel(const Sketch& sketch, int number = 1);

} // namespace match3
