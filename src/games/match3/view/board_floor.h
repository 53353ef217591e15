#pragma once

#include "engine/scene/object.h"
#include "games/match3/rules/field.h"

namespace match3 {

// What never changes during a level and lies under everything: the lattice, and water where cells are missing.
void BuildFloor(engine::Object& layer, const Field& field);

// The rings of portals, under the chips.
void BuildPortalRings(engine::Object& layer, const Field& field);

// What shows where chips go, over the chips: sugar exits, portal arrows and teleport pipes.
void BuildSignposts(engine::Object& layer, const Field& field);

} // namespace match3
