/*
 * Connects the match-3 level maker and the bot's grading to the shared level tool, which makes
 * levels through one function and reports on stored ones through the other.
 */
#include "drive/players/quorzel.h"
#include "games/match3/rules/level_file.h"
#include "levels/level_tool.h"
#include "levels/match3/generator.h"
#include "levels/match3/grading.h"

namespace levels {
namespace {

MadeLevel Make(int number) {
    // Kept between calls, so asking for level 11 after level 10 makes just one more.
    static match3::LevelMaker maker;
    const auto& [profile, solution] = maker.Level(number);
    return {
        match3::LevelPath(number), FormatLevelProfile(profile), {solution.seed, drive::QuorzelInput(solution.moves)}};
}

LevelReport Report(int number, const drive::Solution&) {
    const match3::LevelProfile level = match3::LoadLevelProfile(number);
    return {Difficulty(level), Features(level), FormatLevelProfile(level, match3::Defaults::Write)};
}

} // namespace

const LevelTool quorzelTool{Make, Report};

} // namespace levels
