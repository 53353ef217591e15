/*
 * Declares the function that fills an object with the game screen.
 */
#pragma once

#include "engine/scene/object.h"

namespace RB::Main {

void LayOutScreen(engine::Object& screen);

} // namespace RB::Main
