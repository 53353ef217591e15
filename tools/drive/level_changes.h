#pragma once

#include "drive/driver.h"

namespace drive {

// One of a run of level changes that goes through the six games in turn, from each game's first level on. The level
// is drawn completely, so that its pictures and meshes are made.
void ChangeLevel(Driver& driver, int change);

} // namespace drive
