#pragma once

#include "engine/tween/animator.h"

namespace Game::Chaser {

// The states of the player's and the enemies' bodies, which stand on their object's origin.
engine::Animator& AddCharacterMotions(engine::Object& body);

} // namespace Game::Chaser
