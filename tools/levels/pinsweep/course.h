#pragma once

#include <string_view>

#include "levels/pinsweep/lawn.h"

// The order of Rondabel's levels: which layout idea each has, and how hard it is.
namespace levels::pinsweep {

Lawn MakeLawn(int level);

std::string_view IdeaOf(int level);

} // namespace levels::pinsweep
