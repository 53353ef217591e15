#pragma once

#include "housing/art/design/room_views.h"

// The room with its base pieces, all A, all B, all C and mixed at night; the animal; and the thirty thumbnails, a
// column for each slot.
engine::Picture DrawRoomSheet(const housing::RoomDesign& room, const engine::ModelLibrary& kit);

// One large picture. `view` is "animal", "base", a variant's letter, or one of "-ABC" for each slot.
engine::Picture DrawRoomView(const housing::RoomDesign& room, const engine::ModelLibrary& kit, std::string view,
                             engine::TimeOfDay time);
