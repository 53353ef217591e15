#pragma once

#include <string>
#include <string_view>

namespace games {

// The name of level `number` as the language's text table writes it, on a game's bar and on its start slide alike.
// A game may keep a wording of its own under another key.
std::string LevelCaption(int number, std::string_view key = "LevelFormat");

// The selected level's name, for a game that counts its levels from 0.
std::string LevelCaption();

} // namespace games
