/*
 * Turns a level number into a lawn. Hand-drawn levels come straight from their table; for the
 * others the chapter gives the design, the hardness gives its size and the wanted number of
 * swipes, and the best of several grown boards is kept. The generator is seeded with the level
 * number, so a level comes out the same each time. Checking for repeats calls MakeLawn again, but
 * only for lower numbers, so the recursion ends.
 */
#include "levels/pinsweep/course.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "global/global.h"
#include "levels/pinsweep/gardener.h"

namespace levels::pinsweep {
namespace {

using enum Symmetry;
using enum Planting;
using enum Outline;

// The first levels, and the level that opens each chapter.
const std::map<int, std::vector<std::string>> handMade = {
    {1, {"*...*", "####.", "####.", "####.", "o...*"}},
    {2, {"*****", "*###*", "*###*", "*###*", "o****"}},
    {3, {"*****", "*####", "*****", "####*", "o****"}},
    {4, {"*****", "*###*", "*#*#*", "*#***", "*####", "o####"}},
    {5, {"##***", "##*#*", "*****", "*#*##", "o**##"}},
    {9, {"***#*", "#****", "**#**", "****#", "o#***"}},
    {17, {"***####", "*#*####", "*#*****", "*###*#*", "*****#*", "####*#*", "####**o"}},
    {25, {"##****", "##*##*", "***##*", "*##***", "*##*##", "o***##"}},
    {33, {"##***##", "#**#**#", "**###**", "*#####*", "**###**", "#**#**#", "##o**##"}},
    {41, {"*..*..*", ".#####.", ".#*..*.", "*#.##.*", ".#*.*#.", ".###.#.", "o...*#*"}},
    {49, {"##***##", "##*#*##", "***#***", "*#####*", "***#***", "##*#*##", "##o**##"}},
    {57, {"***#***", "*#***#*", "*#####*", "**###**", "#**#**#", "##o**##"}},
    {65, {"*******", "**###**", "#**#**#", "##*#*##", "#**#**#", "**###**", "o******"}},
    {73, {"###***###", "##**#**##", "#**###**#", "**#####**", "*##***##*", "*##*#*##*", "o***#****"}},
};

// A chapter lasts until the firstLevel of the next one.
struct Chapter {
    int firstLevel;
    std::string_view idea;
    std::vector<Design> designs; // Taken in turn; their sizes are filled in.
};

// Must stay sorted by firstLevel and start at 1, because ChapterOf searches it by halving and
// steps back one entry.
const Chapter chapters[] = {
    {1, "lanes", {{0, 0, HalfTurn, Lanes}, {0, 0, Mirror, Lanes}}},
    {9, "bushes", {{0, 0, HalfTurn, Bushes}, {0, 0, Mirror, Bushes}, {0, 0, HalfTurn, Lanes}}},
    {17, "pinwheels", {{0, 0, Pinwheel, Lanes}, {0, 0, Pinwheel, Bushes}, {0, 0, Mirror, Lanes}}},
    {25, "beds", {{0, 0, HalfTurn, Beds}, {0, 0, Mirror, Beds}, {0, 0, Pinwheel, Beds}}},
    {33,
     "round lawns",
     {{0, 0, HalfTurn, Bushes, Rounded}, {0, 0, Pinwheel, Bushes, Diamond}, {0, 0, Mirror, Lanes, Rounded}}},
    {41,
     "scattered pins",
     {{0, 0, Mirror, Lanes, Full, true}, {0, 0, HalfTurn, Beds, Full, true}, {0, 0, Pinwheel, Bushes, Rounded, true}}},
    {49, "crosses and rings", {{0, 0, Pinwheel, Bushes, Plus}, {0, 0, HalfTurn, Bushes, Ring}, {0, 0, Cross, Lanes}}},
    {57, "hearts", {{0, 0, Mirror, Bushes, Heart}, {0, 0, HalfTurn, Lanes}, {0, 0, Mirror, Beds, Rounded}}},
    {65, "narrow waists", {{0, 0, HalfTurn, Bushes, Hourglass}, {0, 0, Mirror, Bushes, Twins}, {0, 0, Pinwheel, Beds}}},
    {73, "houses", {{0, 0, Mirror, Bushes, House}, {0, 0, Cross, Beds}, {0, 0, Pinwheel, Lanes, Rounded}}},
    {81,
     "grand gardens",
     {{0, 0, Pinwheel, Beds},
      {0, 0, Mirror, Bushes, Heart},
      {0, 0, HalfTurn, Lanes, Ring},
      {0, 0, Pinwheel, Bushes, Diamond},
      {0, 0, Cross, Lanes},
      {0, 0, Mirror, Beds, House},
      {0, 0, Pinwheel, Lanes, Plus}}},
};

constexpr int lastLevel = DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Rondabel];
// Leaves room for the border, which adds one cell on every side.
constexpr int largestSide = LevelProfileRb::maxSize - 2;
constexpr int candidates = 10;

const Chapter& ChapterOf(int level) {
    // For level 12 the search stops at the chapter that starts at 17, and the one before it starts
    // at 9.
    return *std::prev(std::ranges::upper_bound(chapters, level, {}, &Chapter::firstLevel));
}

// From 0 to 1 over the game, in teeth of four levels that climb and drop back.
float Hardness(int level) {
    // The first entry is never read, as multiples of four take 0.09 on the next line.
    constexpr float teeth[] = {0, -0.09f, -0.04f, 0.05f}; // Levels 4, 8, 12... end a climb.
    const float tooth = level % 4 == 0 ? 0.09f : teeth[level % 4];
    // Teeth grow from 0.4 to 1.4 times their size over the game. Halfway, the end of a climb gives
    // 0.45 + 0.09 * 0.9 = 0.53, and the level after it drops to about 0.37.
    return level == lastLevel
               ? 1
               : std::clamp(0.9f * level / lastLevel + tooth * (0.4f + 1.f * level / lastLevel), 0.f, 1.f);
}

Design DesignOf(int level) {
    const Chapter& chapter = ChapterOf(level);
    // The first design goes to the level after the opener: in the chapter from 9 with three
    // designs, level 10 gives (1 + 3 - 1) % 3 = 0. An opener gets the last design, which matters
    // for level 81, as it isn't drawn by hand.
    Design design = chapter.designs[(level - chapter.firstLevel + chapter.designs.size() - 1) % chapter.designs.size()];
    const float hardness = Hardness(level);
    // The sum is cut to a whole number: 5 columns at hardness 0 and 18 at 1. An outline other than
    // Full takes cells away, so it gets one column more.
    design.columns = std::min<int>(5.6f + 12.6f * std::pow(hardness, 1.3f) + (design.outline != Full), largestSide);
    // A quarter turn swaps rows and columns, so a pinwheel has to be square.
    design.rows = design.symmetry == Pinwheel ? design.columns : std::min(design.columns + 1 + level % 2, largestSide);
    return design;
}

// Small symmetric boards are few, so two levels can grow into the same one.
bool RepeatsEarlierLevel(const Lawn& lawn, int level) {
    constexpr int widestAtRisk = 12;
    static std::map<int, std::string> fingerprints;
    for (int earlier = 1; earlier < level && lawn.width <= widestAtRisk; ++earlier) {
        // Boards of another width can't be equal, and skipping them here spares growing them.
        // Hand-drawn levels have no design to go by and are always compared.
        if (!handMade.contains(earlier) && DesignOf(earlier).columns != lawn.width - 2) continue;
        if (!fingerprints.contains(earlier)) fingerprints[earlier] = Fingerprint(MakeLawn(earlier));
        if (fingerprints[earlier] == Fingerprint(lawn)) return true;
    }
    return false;
}

} // namespace

Lawn MakeLawn(int level) {
    if (handMade.contains(level)) return Lawn::From(handMade.at(level));
    Design design = DesignOf(level);
    // From 8 swipes at hardness 0 to 74 at 1, with about 37 at 0.5.
    const float wantedSwipes = 8 + 66 * std::pow(Hardness(level), 1.2f);
    engine::Rng rng(level);
    std::optional<Lawn> best;
    float smallestMiss = 1e9f;
    // Ten tries are always made; only if none of them was usable do they go on, up to 200.
    for (int tries = 0; tries < candidates || (!best && tries < 20 * candidates); ++tries) {
        // A small pinwheel may have no new pattern left; a half turn has many.
        if (tries == 3 * candidates) design.symmetry = HalfTurn;
        const auto lawn = Grow(design, rng);
        const std::size_t swipes = lawn ? Solve(*lawn, 100).size() : 0;
        const float miss = std::abs(swipes - wantedSwipes);
        // No lawn means 0 swipes, so the first test also protects the dereference in the last. The
        // search for repeats comes at the end because it may have to grow earlier levels.
        if (swipes == 0 || miss >= smallestMiss || RepeatsEarlierLevel(*lawn, level)) continue;
        best = lawn;
        smallestMiss = miss;
    }
    if (!best) throw std::runtime_error("no board of its design could be grown");
    return *best;
}

std::string_view IdeaOf(int level) {
    return ChapterOf(level).idea;
}

} // namespace levels::pinsweep
