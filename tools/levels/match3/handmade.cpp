#include "levels/match3/handmade.h"

namespace match3 {

const std::map<int, Sketch>& HandmadeLevels() {
    // clang-format off
    static const std::map<int, Sketch> levels = {
        // Drawing a line.
        {1, {.pieces = {"bgbgb", "gbggr", "bgrrb", "rrbgg", "gbgbb"},
             .colours = 3, .colourGoals = {15}}},
        // A line that turns.
        {2, {.pieces = {"rbrbr", "grbrg", "gbgbg", "rgrgr", "brbrb"},
             .colours = 3, .colourGoals = {15, 20}}},
        // The smallest triangle.
        {3, {.pieces = {"rgbyr", "ybrgb", "rgrry", "bygbg", "gryrb"},
             .colours = 4, .colourGoals = {15}}},
        // A whole goal in one move: the board holds just the strawberries that it asks for.
        {4, {.pieces = {"rybgr", "bgrry", "ryyrb", "gbrbr", "ggbyg"},
             .colours = 4, .colourGoals = {8, 15}}},
        // A triangle with a chip inside.
        {5, {.pieces = {"gbygybg", "ygrbgyr", "rbrrrgb", "gyrbrry", "bgrrybg", "ybgygrb", "rgybbgy"},
             .colours = 4, .colourGoals = {25, 15}}},
        // Jelly.
        {6, {.pieces = {"rgbrg", "gbrgb", "brgrg", "gbbbr", "rgrgg"},
             .floor  = {".....", "..1..", ".111.", ".111.", "....."},
             .colours = 3}},
        // Two goals in two moves.
        {7, {.pieces = {"ybrgryb", "rgybrrr", "bybyrrg", "grybgby", "ybgrybr", "gggybyb", "bggbrgy"},
             .colours = 4, .colourGoals = {12, 12, 25}}},
        // Stone blocks, with jelly beneath them.
        {10, {.pieces = {".-.-.-.", ".......", ".......", ".......", "...1...", ".11111.", "1111111"},
              .floor  = {".......", ".......", ".......", ".......", "...1...", ".11111.", "1111111"},
              .colours = 4}},
        // Sugar.
        {15, {.pieces = {"---c---", "--...--", "-c...c-", ".......", ".......", ".......", "......."},
              .colours = 4}},
        // Fences.
        {21, {.pieces = {".-.-.-.", ".......", "..###..", "..#.#..", "...#...", ".......", "......."},
              .floor  = {".......", ".......", "..111..", "..111..", "...1...", ".......", "......."},
              .colours = 4}},
        // A pond, around which chips have to slide.
        {25, {.pieces = {"--...--", ".......", ".......", "...-...", ".......", "-.....-", "---.---"},
              .floor  = {".......", ".......", "..111..", "..1.1..", "...1...", ".......", "......."},
              .colours = 4, .colourGoals = {30}}},
        // Prisms.
        {28, {.pieces = {".......", ".......", ".u...u.", "...^...", ".......", ".u...u.", "......."},
              .colours = 4, .colourGoals = {60, 60}, .prismPortion = 0.04f}},
        // Light.
        {35, {.pieces = {"-------", "--...--", "-.....-", "-.....-", "-.....-", "---.---", "-------"},
              .floor  = {".......", ".......", "..LLL..", "..LLL..", "...L...", ".......", "......."},
              .colours = 3}},
        // Two layers of jelly.
        {43, {.pieces = {"--...--", ".......", ".......", ".......", ".......", "-.....-", "---.---"},
              .floor  = {".......", "..111..", ".12221.", ".12221.", ".11211.", "...1...", "......."},
              .colours = 4}},
        // Blocks that take several hits.
        {50, {.pieces = {"---.---", "--...--", "-.....-", ".......", "...1...", "..222..", ".12321."},
              .floor  = {".......", ".......", ".......", ".......", "...1...", "..111..", ".11111."},
              .colours = 4}},
        // Rolling stones.
        {58, {.pieces = {"..---..", "...-...", ".o...o.", "..o.o..", "...o...", ".......", "-.....-"},
              .colours = 4, .colourGoals = {50, 50}, .stonePortion = 0.06f}},
        // Portals, through which the sugar has to pass.
        {66, {.pieces = {"--c-c--", "P.....Q", ".......", ".......", ".......", "..p.q..", "-------"},
              .colours = 4}},
        // Glass boxes.
        {75, {.pieces = {".-.-.-.", ".......", "..x.x..", ".x.x.x.", ".......", "..x.x..", "...x..."},
              .colours = 4, .colourGoals = {50, 50}, .glassBoxPortion = 0.08f}},
        // Fire.
        {85, {.pieces = {".......", ".......", ".......", ".......", ".......", "-..f..-", "--fff--"},
              .floor  = {".......", ".......", ".......", ".......", ".......", "..111..", "..111.."},
              .colours = 4, .colourGoals = {40}}},
        // Bombs.
        {95, {.pieces = {"--...--", ".......", ".*...*.", ".......", ".......", "-..*..-", "---.---"},
              .colours = 4, .colourGoals = {50, 50, 50}, .bombPortion = 0.03f}},
        // Iron chambers.
        {106, {.pieces = {".-.-.-.", ".......", ".......", ".......", ".......", ".......", "B.AAA.F"},
               .floor  = {".......", ".......", ".......", ".......", ".......", ".......", "1.111.1"},
               .colours = 4}},
        // Teleports, which carry the sugar over the water.
        {118, {.pieces = {".-c-c-.", ".......", ".......", "-------", ".......", ".......", "......."},
               .colours = 4, .teleports = true}},
        // Three layers of jelly.
        {130, {.pieces = {"...-...", ".......", ".......", ".......", "-.....-", "--...--", "---.---"},
               .floor  = {".......", ".11.11.", ".12221.", ".13331.", "..232..", "..121..", "......."},
               .colours = 4}},
    };
    // clang-format on
    return levels;
}

} // namespace match3
