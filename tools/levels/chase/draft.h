#pragma once

#include "engine/core/rng.h"
#include "games/chase/rules/board_plan.h"
#include "levels/chase/chapters.h"
#include "levels/chase/shapes.h"

// Random boards for the generator to choose among.
namespace levels::chase {

// The recipe's pieces strewn over a symmetric choice of the shape's lines.
Game::Chaser::LevelRecord FirstDraft(const Recipe& recipe, const Shape& shape, engine::Rng& rng);

// Moves or turns one piece, or switches one group of lines.
void Vary(Game::Chaser::LevelRecord& draft, const Shape& shape, engine::Rng& rng);

// How far the board is from looking composed and being easy to read; 0 when it is.
int CountBlemishes(const Game::Chaser::BoardPlan& plan, const Recipe& recipe);

} // namespace levels::chase
