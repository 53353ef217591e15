#pragma once

#include <vector>

#include "games/match3/rules/level_profile.h"

namespace match3 {

class Field;

inline constexpr int maxGoals = 4;

struct Goal {
    FieldTarget kind = FieldTarget::Color;
    int colour = 0; // Of a colour goal.
    int total = 0;
    int done = 0; // Never above the total.

    bool IsMet() const { return done == total; }
};

// The goals of a board that has just been built: its colours in order, then its main goal.
std::vector<Goal> ListGoals(const Field& field);

int CountDone(const Goal& goal, const Field& field);

} // namespace match3
