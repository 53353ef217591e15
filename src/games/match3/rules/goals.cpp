/*
 * Lists a level's goals and works out their progress. Nothing is tallied here: CountDone subtracts
 * what is left, read afresh from the board or the session's counters, from the total fixed by
 * ListGoals.
 */
#include "games/match3/rules/goals.h"

#include <algorithm>

#include "games/match3/rules/field.h"

namespace match3 {
namespace {

int CountLeft(const Goal& goal, const Field& field) {
    switch (goal.kind) {
        // Counts cells and not layers, so a jelly of two layers is one unit until it is gone.
        case FieldTarget::Jelly: return field.JellyCount();
        case FieldTarget::Light: return std::ssize(field.slots) - field.LightCount();
        case FieldTarget::SugarDrop: return field.session.targetSugarDropsCount;
        default: return field.session.countOfEachTargetCount[goal.colour];
    }
}

} // namespace

std::vector<Goal> ListGoals(const Field& field) {
    const LevelProfile& level = field.profile;
    std::vector<Goal> goals;
    for (int colour = 0; colour < level.targetColorCount; ++colour)
        goals.push_back({.colour = colour, .total = level.countOfEachTargetCount[colour]});
    if (level.target != FieldTarget::None) {
        Goal goal{.kind = level.target};
        // Cells that start lit count as done.
        goal.total = goal.kind == FieldTarget::Light ? std::ssize(field.slots) : CountLeft(goal, field);
        // The goal may begin partly done: with 60 cells of which 4 start lit, the total is 60, 56
        // are left and 4 are done.
        goal.done = CountDone(goal, field);
        goals.push_back(goal);
    }
    return goals;
}

int CountDone(const Goal& goal, const Field& field) {
    // Crushing goes on lowering a colour's counter past zero. With a total of 10 and a counter of
    // -2, the clamp keeps the result at 10, so IsMet still holds.
    return goal.total - std::max(CountLeft(goal, field), 0);
}

} // namespace match3
