/*
 * Declares the call that fills an object with the playing screen.
 */
#pragma once

#include "engine/scene/object.h"

namespace Knotwhirl {

void LayOutScreen(engine::Object& screen);

} // namespace Knotwhirl
