#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ballshot {

// A level whose stars and balls the generator lays around a motif, or, where `moves` is given, one made by hand.
struct PlanRow {
    std::string_view motif;
    int balls;
    int stars;
    int moves = 0;
    std::vector<engine::Vec2> ballPlaces; // The shooter first.
    std::vector<engine::Vec2> starPlaces;
};

// Levels are numbered from 1.
const PlanRow& PlanFor(int number);

// What the generator aims for: a steady climb, with every fifth level a peak and the next a rest.
float TargetDifficulty(int number);

} // namespace ballshot
