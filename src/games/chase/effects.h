#pragma once

#include "engine/scene/object.h"

// Short bursts at a point of the board.
namespace Game::Chaser::effects {

void Smoke(engine::Object& board, engine::Vec3 at);
void Sparkles(engine::Object& board, engine::Vec3 at);
void Rubble(engine::Object& board, engine::Vec3 at);

} // namespace Game::Chaser::effects
