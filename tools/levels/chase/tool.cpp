#include "levels/chase/generator.h"
#include "levels/level_tool.h"

namespace levels {
namespace {

using namespace chase;
using namespace Game::Chaser;

MadeLevel Make(int level) {
    const auto [record, solution] = MakeLevel(level);
    return {LevelPath(level), FormatLevel(record), {.input = FormatSolution(solution)}};
}

// Searches afresh, so that the figure is also right for a level that has been changed in the editor.
LevelReport Report(int level, const drive::Solution&) {
    const LevelRecord record = ReadLevel(level);
    TurnModel model(PlanBoard(record, LevelPath(level)));
    const auto solution = Solve(model);
    if (!solution) throw std::runtime_error("it cannot be won");
    return {.difficulty = static_cast<double>(CountMoves(*solution)),
            .features = FeaturesOf(record, *solution),
            .record = FormatLevel(record)};
}

} // namespace

const LevelTool pellimorTool{Make, Report};

} // namespace levels
