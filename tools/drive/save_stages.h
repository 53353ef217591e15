#pragma once

#include <string_view>

#include "drive/driver.h"

namespace drive {

// How far a save has come: "new" (nothing at all), "half" (half of every game's levels and of the rooms) or
// "finished" (every level, room and piece). Fails on any other name.
void CheckSaveStage(std::string_view stage);

// Turns the game that the driver runs, which must be past the tutorial and in the lobby, into a save of that stage,
// and restarts on it. A new save is left as it is.
void SaveStage(Driver& driver, std::string_view stage);

// Leaves a save of that stage in the folder, made by a start with the options on a new game past its tutorial.
void MakeSaveOfStage(app::Options options, const std::filesystem::path& folder, std::string_view stage);

} // namespace drive
