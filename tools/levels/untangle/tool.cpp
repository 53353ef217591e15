/*
 * Builds untangle levels and reports on them. The level number both picks the figure and seeds its
 * tangle. Make writes the solution as pairs such as "0-1 2-5", one dash for each swap, and Report
 * relies on that when it counts dashes for the difficulty.
 */
#include <fmt/core.h>

#include <algorithm>

#include "games/untangle/level_file.h"
#include "levels/level_tool.h"
#include "levels/untangle/tangler.h"

namespace levels {
namespace {

using namespace untangle;
namespace DataUtil = Knotwhirl::Utils::DataUtil;

MadeLevel Make(int level) {
    const Tangle tangle = MakeTangle(LoadFigure(level), level);
    std::string swaps;
    for (const auto& [one, other] : tangle.solution)
        swaps += fmt::format("{}{}-{}", swaps.empty() ? "" : " ", one, other);
    return {DataUtil::LevelPath(level), DataUtil::ToFileText(ToMap(tangle.start, level)), {.input = swaps}};
}

LevelReport Report(int level, const drive::Solution& solution) {
    const Figure figure = LoadFigure(level);
    // The ideas come from the finished figure, not from the tangled board that the level file
    // holds.
    std::vector<std::string> features = figure.drawing.Ideas();
    features.push_back(figure.name);
    return {.difficulty = static_cast<double>(std::ranges::count(solution.input, '-')),
            .features = features,
            .record = DataUtil::ToJson(DataUtil::ReadLevel(level))};
}

} // namespace

const LevelTool knotwhirlTool{Make, Report};

} // namespace levels
