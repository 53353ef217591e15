/*
 * Reads a level's profile once per button and makes it current; if reading throws, the current
 * profile stays.
 */
#include "games/match3/level_button.h"

#include "games/match3/rules/level_file.h"

namespace match3 {

void LevelButton::LoadLevel() {
    if (!profile) profile = std::make_shared<LevelProfile>(LoadLevelProfile(level));
    LevelProfile::main = profile;
}

} // namespace match3
