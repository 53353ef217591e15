/*
 * Makes pinsweep levels and reports on them. Make hands back a lawn as a level record together
 * with the swipes that clear it; Report loads the level again by number and takes the count of
 * swipe letters as its difficulty.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/record.h"
#include "levels/level_tool.h"
#include "levels/pinsweep/course.h"

namespace levels {
namespace {

using namespace pinsweep;

MadeLevel Make(int level) {
    constexpr int beamWidth = 3000;
    const Lawn lawn = MakeLawn(level);
    const std::string swipes = Solve(lawn, beamWidth);
    // One way through is not enough: a player may swipe differently and come to rest where a pin
    // is lost.
    if (swipes.empty() || HasDeadEnd(lawn)) throw std::runtime_error("a pin can get out of reach");
    const auto record = LevelProfileRbRecordAdapter::Write(lawn.ToProfile(level));
    return {RB::LevelPath(level), engine::RecordText(record), {.input = swipes}};
}

LevelReport Report(int level, const drive::Solution& solution) {
    return {.difficulty = static_cast<double>(solution.input.size()),
            .features = {"pin", "wall", std::string(IdeaOf(level))},
            .record = LevelProfileRbRecordAdapter::Write(RB::LoadLevel(level)).dump()};
}

} // namespace

const LevelTool rondabelTool{Make, Report};

} // namespace levels
