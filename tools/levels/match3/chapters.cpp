/*
 * Lays out the whole run of levels as a table of chapters and turns a level's number into a
 * Recipe. RecipeFor finds the chapter, then derives goal, pieces, colours, length and loss share
 * from the level's place in it and from its number. Nothing is random, so a level gets the same
 * recipe each time.
 */
#include "levels/match3/chapters.h"

#include <algorithm>
#include <array>

#include "levels/match3/handmade.h"

namespace match3 {
namespace {

using enum Piece;

constexpr auto colour = FieldTarget::None;
constexpr auto jelly = FieldTarget::Jelly;
constexpr auto sugar = FieldTarget::SugarDrop;
constexpr auto light = FieldTarget::Light;

// A chapter's levels take its goals in turn. All use its theme; after the first few, each adds one of the extras.
struct Chapter {
    int first = 0;
    std::vector<FieldTarget> goals;
    std::vector<Piece> theme;
    std::vector<Piece> extras;
};

// Must stay sorted by first level and begin at 1, since RecipeFor searches it by halving.
const Chapter chapters[] = {
    {1, {jelly, colour}},
    {10, {jelly, colour}, {Block}},
    {15, {sugar}, {}, {Block}},
    {21, {jelly, colour, sugar}, {Fence}},
    {25, {jelly, colour, jelly}},
    {28, {colour, colour, sugar, jelly}, {Prism}, {Fence, Block}},
    {35, {light, light, light, light, jelly, light, sugar, light}, {}, {Block, Prism, Fence}},
    {43, {jelly, jelly, jelly, jelly, sugar, jelly, light}, {}, {Fence, Block, Prism}},
    {50, {jelly, sugar, colour, light}, {HardBlock}, {Prism, Fence}},
    {58, {colour, jelly, sugar, colour, light}, {Stone}, {Block, Fence, Prism}},
    {66, {sugar, jelly, sugar, colour, light}, {Portal}, {Block, Stone, Fence, Prism}},
    {75, {colour, jelly, light, sugar}, {Glass}, {HardBlock, Fence, Portal}},
    {85, {jelly, colour, jelly, light}, {Fire}, {Block, Prism, Fence}},
    {95, {colour, sugar, jelly, light}, {Bomb}, {Fence, Stone, HardBlock, Portal, Glass}},
    {106, {jelly, sugar, jelly, light, colour}, {Chamber}, {Prism, Block, Glass, Bomb}},
    {118, {sugar, jelly, colour, light}, {Teleport}, {Block, Stone, Fence, Bomb, Chamber}},
    {130, {jelly, jelly, jelly, jelly, sugar, jelly, light}, {}, {Fire, Portal, HardBlock, Glass, Chamber}},
    {140, {colour, jelly, light}, {Fire, Fence}, {Bomb, Prism}},
    {149, {sugar, jelly, sugar, colour}, {Portal, HardBlock}, {Glass, Prism, Stone}},
    {158, {light, jelly, sugar, colour}, {Chamber, Stone}, {Bomb, Teleport, Prism}},
    {167, {jelly, sugar, colour, light}, {Teleport, Glass}, {Fence, HardBlock, Bomb}},
    {176, {colour, jelly, sugar, light}, {Bomb, HardBlock}, {Portal, Chamber, Fence}},
    {185, {jelly, colour, light}, {Fire, Prism}, {Teleport, Stone, Chamber, Portal}},
    {194, {sugar, light, jelly, colour}, {Fence, Portal}, {Stone, Bomb, Chamber}},
    {203, {jelly, sugar, light, colour}, {HardBlock, Glass}, {Fire, Teleport, Chamber, Stone, Portal}},
    {212, {colour, sugar, light, jelly}, {Chamber, Prism}, {Fence, Fire, Bomb, Portal, HardBlock}},
};

// Places 0 to 3 of a chapter show its theme without extras.
constexpr int levelsOfThemeAlone = 4;
constexpr int lastBeginnerLevel = 10;
constexpr int firstPondLevel = 25;
constexpr int firstFiveColourLevel = 18;

// Every fifth level is a peak, and the one after it a rest.
constexpr std::array sawTooth = {0.35, 0.75, 1.0, 0.85, 1.5};

// The share climbs from just over 0.08 to 0.46 at the last level, before the saw tooth scales it.
// Level 100 has index 4 and takes 1.5 times its climb, level 101 has index 0 and takes 0.35.
// Beginner and handmade levels ask for no losses.
double LossShareFor(int level) {
    if (level <= lastBeginnerLevel || HandmadeLevels().contains(level)) return 0;
    const double climb = 0.08 + 0.38 * level / levelCount;
    return climb * sawTooth[(level - 1) % sawTooth.size()];
}

int DeepestJelly(int level) {
    return level < 43 ? 1 : level < 130 ? 2 : 3;
}

} // namespace

Recipe RecipeFor(int level) {
    // The search finds the first chapter that starts after the level, and the one before it holds
    // the level. Level 23 lands in the chapter from 21, at place 2, whose goal is sugar. A level
    // below 1 would step off the front of the table.
    const Chapter& chapter = *(std::ranges::upper_bound(chapters, level, {}, &Chapter::first) - 1);
    const int place = level - chapter.first;
    // Matches the lowest entry of the saw tooth, so levels 1, 6, 11 and so on also get four
    // colours and two moves fewer.
    const bool rest = (level - 1) % sawTooth.size() == 0;

    // Level 100 gets 12 + 5 + 2 = 19 moves and five colours, level 101 gets 17 moves and four.
    Recipe recipe{.target = chapter.goals[place % chapter.goals.size()],
                  .pieces = chapter.theme,
                  .deepestJelly = DeepestJelly(level),
                  .ponds = level >= firstPondLevel,
                  .colours = rest || level < firstFiveColourLevel ? 4 : 5,
                  .moves = 12 + level / 20 + (rest ? 0 : 2),
                  .lossShare = LossShareFor(level)};
    // Level 33 has place 5 in the chapter from 28, so it takes extra 1, Block; level 34 wraps
    // round to Fence.
    if (place >= levelsOfThemeAlone && !chapter.extras.empty())
        recipe.pieces.push_back(chapter.extras[(place - levelsOfThemeAlone) % chapter.extras.size()]);
    // Fire could burn the sugar, and with it the only way to win.
    if (recipe.target == sugar) std::erase(recipe.pieces, Fire);
    return recipe;
}

} // namespace match3
