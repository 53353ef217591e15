#pragma once

#include "engine/scene/object.h"

namespace Game::Chaser {

// The screen and the skin pieces.
void RegisterPellimor();

// The game with its scenery and top bar. It starts the selected level when it is shown.
void LayOutScreen(engine::Object& screen);

} // namespace Game::Chaser
