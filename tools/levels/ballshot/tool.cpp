/*
 * Connects the ball game to the shared level tool: Make generates a level with its solution as
 * input text, and Report loads a level and describes it.
 */
#include <algorithm>
#include <cmath>

#include "levels/ballshot/generator.h"
#include "levels/level_tool.h"

namespace levels {
namespace {

using namespace ballshot;

MadeLevel Make(int number) {
    const SolvedLevel solved = Generate(number);
    return {LevelPath(number), GmLevelRecordAdapter::Write(solved.level), {.input = drive::ShotsText(solved.solution)}};
}

LevelReport Report(int number, const drive::Solution& solution) {
    Table table(LoadLevel(number));
    std::vector<std::string> features{std::to_string(table.level.iBallCount) + "-ball"};
    for (const ObstacleKind kind : obstacleKinds)
        if (table.level.*FieldsOf(kind).count > 0) features.emplace_back(FieldsOf(kind).noun);
    // The member pointer acts as the test, so any shot with a nonzero swapWith counts as a swap.
    if (std::ranges::any_of(drive::ParseShots(solution.input), &Shot::swapWith)) features.emplace_back("swap");
    // Keeps two decimals; Difficulty uses a fixed seed, so repeated reports agree.
    return {std::round(Difficulty(table) * 100.0) / 100, features, GmLevelRecordAdapter::Write(table.level)};
}

} // namespace

const LevelTool glimmeraxTool{Make, Report};

} // namespace levels
