#pragma once

#include <span>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "games/match3/rules/grid.h"

namespace drive {

// A Quorzel solution is one word a move, listing its cells by column letter and row from the bottom: "a1a2b1a1".
std::string QuorzelInput(const std::vector<std::vector<match3::Cell>>& moves);

// Until the board waits for the player, or the level has ended.
void AwaitQuorzelTurn(Driver& driver);

// Drags a finger through the cells and lifts it.
void DrawQuorzelPath(Driver& driver, std::span<const match3::Cell> cells);

} // namespace drive
