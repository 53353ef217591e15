#pragma once

#include <string>

namespace games {

// The selected level's name for the top bar of a game that counts from 0: Chinese for Chinese, else English.
std::string LevelCaption();

} // namespace games
