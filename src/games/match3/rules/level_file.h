#pragma once

#include <string>
#include <string_view>

#include "games/match3/rules/level_profile.h"

namespace match3 {

// The asset path of a level, numbered from 1.
std::string LevelPath(int number);

// Both throw engine::DataError, naming the file, for a record that is missing, malformed or unplayable.
LevelProfile LoadLevelProfile(int number);
LevelProfile ParseLevelProfile(std::string_view json, std::string_view location);

enum class Defaults { LeaveOut, Write };

// JSON with each layer laid out like the board.
std::string FormatLevelProfile(const LevelProfile& level, Defaults defaults = Defaults::LeaveOut);

} // namespace match3
