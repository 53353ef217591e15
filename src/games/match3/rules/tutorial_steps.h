#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "games/match3/rules/grid.h"

namespace match3 {

// One overlay of the first levels. It stays up until the player's next move.
struct TutorialStep {
    std::string_view textKey;
    std::vector<Cell> path;         // What the hand draws, if anything; a loop ends on its first cell again.
    std::optional<int> mustCollect; // The level starts over unless that move meets this colour's goal.
};

// Empty after the first seven levels. The index counts from 0.
std::span<const TutorialStep> TutorialSteps(int levelIndex);

} // namespace match3
