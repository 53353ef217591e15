#pragma once

#include <string>

#include "games/match3/rules/level_profile.h"

namespace match3 {

inline constexpr std::string_view levelFolder = "levels/QZ/";

// The asset path of a level, numbered from 1.
std::string LevelPath(int number);

// Throws engine::DataError, naming the file, for a record that is missing, malformed or unplayable.
LevelProfile LoadLevelProfile(int number);

enum class Defaults { LeaveOut, Write };

// JSON with each layer laid out like the board.
std::string FormatLevelProfile(const LevelProfile& level, Defaults defaults = Defaults::LeaveOut);

} // namespace match3
