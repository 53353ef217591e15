/*
 * Lists the levels in playing order and sets how hard each should be. The position of a row is its
 * level number less one, so inserting or moving a row renumbers those behind it and shifts them
 * against the five-level rhythm of TargetDifficulty. Both functions take numbers counted from 1.
 */
#include "levels/ballshot/plan.h"

#include <array>

namespace ballshot {
namespace {

// Each new thing comes on a rest, in a level made by hand.
// clang-format off
const std::array<PlanRow, 80> plan{{
    // Aiming, bouncing, and a second ball to knock.
    {"open", 1, 2, 4, {{0, -9}}, {{0, 1}, {0, 10}}},
    {"open", 1, 3, 5, {{0, -10}}, {{0, 10}, {-6, 0}, {6, 0}}},
    {"open", 2, 4, 5, {{0, -12}, {0, 3}}, {{0, 11}, {-7, 3}, {7, 3}, {0, -5}}},
    {"open", 2, 5}, {"open turned", 2, 4},
    // Circles.
    {"moon", 1, 3, 5, {{0, -12}}, {{0, 9}, {-8, -4}, {8, -4}}},
    {"eyes", 1, 3}, {"clover", 2, 3}, {"orbit", 2, 4}, {"five", 2, 5},
    // Walls.
    {"shelf", 1, 3, 5, {{0, -11}}, {{0, -4}, {-9, 7}, {9, 7}}},
    {"gate", 2, 3}, {"spine", 2, 4}, {"funnel", 2, 4}, {"stairs", 2, 4},
    // Swapping.
    {"two floors", 2, 3, 5, {{0, -12}, {0, 12}}, {{0, -5}, {-6, 6}, {6, 6}}},
    {"two halls", 2, 4}, {"slant", 2, 4}, {"porthole", 2, 5}, {"keyhole", 2, 5},
    // Squares.
    {"gem", 2, 4, 5, {{0, -13}, {0, 13}}, {{0, 8}, {-8, 0}, {8, 0}, {0, -8}}},
    {"posts", 2, 4}, {"gem chain", 2, 5}, {"steps", 2, 4}, {"courtyard", 1, 5},
    // A third ball.
    {"open", 3, 5, 4, {{0, -12}, {-2, -2}, {2, -2}}, {{0, 11}, {-8, 5}, {8, 5}, {-6, -6}, {6, -6}}},
    {"three floors", 3, 5, 5, {{0, -14.5f}, {0, 0}, {0, 12}}, {{-6, 12}, {6, 12}, {-9.5f, 0}, {9.5f, 0}, {0, -10}}},
    {"smile", 3, 5}, {"compass", 3, 4}, {"table", 3, 5},
    // Triangles.
    {"peak", 2, 3, 4, {{0, -12}, {0, 12}}, {{0, -7}, {-8, 6}, {8, 6}}},
    {"bow", 2, 4}, {"pines", 3, 5}, {"pinwheel", 2, 4}, {"teeth", 1, 5},
    {"dumbbell", 2, 4}, {"sun", 3, 5}, {"roof", 2, 5}, {"buckle", 2, 4}, {"lantern", 2, 5},
    // A fourth ball.
    {"open", 4, 5, 3, {{0, -13}, {0, -2}, {-1.8f, 1}, {1.8f, 1}}, {{0, 12}, {-9, 6}, {9, 6}, {-6, -5}, {6, -5}}},
    {"cup", 4, 5}, {"beads", 4, 5}, {"cottage", 3, 5}, {"mill", 4, 4},
    // Three kinds of obstacle together.
    {"hourglass", 3, 5}, {"arrow", 3, 5}, {"fox", 2, 5}, {"spine bones", 2, 4}, {"crown", 2, 5},
    {"butterfly", 4, 5}, {"whirl", 2, 4}, {"fence", 4, 5}, {"bumpers", 3, 5}, {"alcoves", 2, 5},
    // All four kinds.
    {"rocket", 4, 5}, {"garden", 3, 5}, {"lanes", 1, 5}, {"temple", 3, 5}, {"serpent", 2, 4},
    {"flower", 3, 4}, {"owl", 4, 5}, {"fork", 3, 5}, {"teeth", 2, 5}, {"nooks", 3, 5},
    {"crab", 2, 5}, {"porthole", 4, 5}, {"castle", 2, 5}, {"lantern", 3, 5}, {"alcoves", 1, 5},
    {"zigzag", 4, 4}, {"fork", 4, 5}, {"snowman", 2, 5}, {"comb", 4, 5}, {"bumpers", 2, 5},
    {"anchor", 2, 5}, {"vane", 4, 4}, {"cat", 4, 5}, {"temple", 4, 5}, {"owl", 3, 5},
}};
// clang-format on

} // namespace

// Relies on `at` for its range check: 0 wraps round to a huge index, so it throws
// std::out_of_range just as 81 does.
const PlanRow& PlanFor(int number) {
    return plan.at(number - 1);
}

float TargetDifficulty(int number) {
    constexpr std::array tooth{-1.f, -0.4f, 0.f, 0.4f, 1.1f};
    // The float factor comes first, so the division by the integer size keeps its fraction. Adding
    // rows to the plan flattens the climb for all levels.
    return 1.7f + 4.8f * number / plan.size() + tooth[(number - 1) % tooth.size()];
}

} // namespace ballshot
