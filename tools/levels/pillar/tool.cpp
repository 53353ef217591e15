/*
 * Connects the pillar levels to the level tool: Make produces a level's file and a solution for
 * it, and Report describes the level that is on disk. Level numbers count from 1 but paths and
 * loading from 0, hence the repeated number - 1.
 */
#include <set>

#include "engine/assets/assets.h"
#include "global/global.h"
#include "levels/level_tool.h"
#include "levels/pillar/composer.h"
#include "levels/pillar/curriculum.h"

namespace levels {
namespace {

using namespace pillar;

// A new level has to differ from those before it and from all that were written by hand.
std::vector<Level> RivalsOf(int number) {
    std::vector<Level> rivals;
    for (int other = 1; other <= DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Flumpet]; ++other) {
        // For level 7 these are 1 to 6 and any later hand-made ones, as far as their files exist.
        // What is on disk therefore influences what Compose gets to see.
        const bool counts = other < number || IsHandMade(other);
        if (counts && std::filesystem::exists(engine::AssetPath(LevelPath(other - 1))))
            rivals.push_back(LoadLevel(other - 1));
    }
    return rivals;
}

// A hand-made level's file is its source, and is only tidied and solved.
std::optional<SolvedLevel> SolveHandMade(Playground& ground, int number) {
    // Going through the text and back means that the solver plays the level as Make will write it.
    const Level level = ParseLevel(LevelText(LoadLevel(number - 1)), LevelPath(number - 1));
    engine::Rng rng(number);
    // More effort than the default of 6 flights and 2 wins, as this level can't be exchanged for
    // an easier one.
    const auto touches = Solve(ground, level, rng, {.flights = 40, .wins = 8});
    return touches ? std::optional(SolvedLevel{level, *touches}) : std::nullopt;
}

MadeLevel Make(int number) {
    Playground ground;
    const auto solved = IsHandMade(number) ? SolveHandMade(ground, number) : Compose(ground, number, RivalsOf(number));
    if (!solved) throw drive::DriveError("no reliable win was found");
    return {LevelPath(number - 1), LevelText(solved->level), {.input = TouchesText(solved->touches)}};
}

std::vector<std::string> Features(const Level& level) {
    // The set drops duplicates and sorts the names, so the order of the pieces doesn't show in the
    // report.
    std::set<std::string> features{std::string(NameOf(level.plank)) + "_plank"};
    for (const auto [min, max] : {level.heights.Left(), level.heights.Right()})
        if (min == max) features.insert("fixed_pillar");
    for (const Piece& piece : level.pieces) {
        const std::string name(NameOf(piece.kind));
        features.insert(name);
        if (piece.after > 0) features.insert("staged_" + name);
        if (piece.patrol) features.insert("patrol");
        if (piece.onPlank) features.insert("on_plank");
    }
    return {features.begin(), features.end()};
}

LevelReport Report(int number, const drive::Solution& solution) {
    const Level level = LoadLevel(number - 1);
    const double difficulty = Difficulty(ParseTouches(solution.input, "the solution"));
    return {std::round(difficulty * 10) / 10, Features(level), engine::ReadAsset(LevelPath(number - 1))};
}

} // namespace

const LevelTool flumpetTool{Make, Report};

} // namespace levels
