#pragma once

#include <optional>
#include <string>

#include "games/match3/rules/level_profile.h"

namespace match3 {

// The first thing about a record that would keep it from being played, if any.
std::optional<std::string> FindFault(const LevelProfile& level);

} // namespace match3
