#pragma once

#include "housing/art/design/room_design.h"

// The shipped models. Each is read once and kept; any thread may ask.
namespace housing {

std::shared_ptr<const engine::ModelLibrary> ModelKit();

// The file of assets/rooms/ whose name starts with the theme's two digits. Throws DataError when there is none.
std::string RoomFileOf(int theme);

// A room that cannot be read is an error line, and has nothing in it.
const RoomDesign& DesignOf(int theme);

// A part of models/house.txt. Throws DataError.
engine::Model HousePart(std::string_view name);

} // namespace housing
