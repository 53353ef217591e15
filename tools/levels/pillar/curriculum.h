#pragma once

#include <vector>

#include "levels/pillar/draft.h"

// Which level shows what, and how hard it should be. Levels are numbered from 1 here.
namespace pillar {

// What can be added to a level that is already arranged.
enum class Twist { None, Dips, Order, Patrol, Spinner, Spikes, Sweeper, StagedSpinner };

struct Recipe {
    void (*setting)(Draft&) = nullptr;
    std::vector<Twist> twists; // The first is a must, the others are added where they fit.
    float difficulty = 0;

    bool Has(Twist twist) const;
};

// The first levels, and each that shows something new, are written by hand.
bool IsHandMade(int number);

Recipe RecipeFor(int number);

} // namespace pillar
