#pragma once

#include <functional>

#include "engine/ui/scroll_view.h"
#include "games/common/level_list.h"

namespace games {

// A scrolling grid of numbered buttons, each with its locker. `addLevel` puts the game's own kind of level button on
// the object that it is given. Build it under a hidden object.
engine::ScrollView& BuildLevelList(engine::Object& parent, const engine::Place& place, int levelCount,
                                   const std::function<ListedLevel&(engine::Object& button, int level)>& addLevel);

// Unlocks every level of the registry, and shows the list so.
void UnlockAllLevels(engine::ScrollView& list, const ListedLevel::Registry& registry);

} // namespace games
