#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/chase/turn_model.h"

namespace levels::chase {

using Solution = std::vector<Move>;

// Passes are free.
int CountMoves(const Solution& solution);

// Cell names and "pass", with spaces between.
std::string FormatSolution(const Solution& solution);
std::optional<Solution> ParseSolution(std::string_view text);

// A win in the fewest moves, by exhaustive search; nothing when none takes `mostMoves` or fewer.
std::optional<Solution> Solve(TurnModel& model, int mostMoves = 40);

// Whether each of these moves is accepted and the last one wins.
bool Wins(TurnModel& model, const Solution& solution);

// Whether always stepping towards the nearest enemy can win, with the luckiest choice at every tie.
bool ChasingWins(TurnModel& model);

} // namespace levels::chase
