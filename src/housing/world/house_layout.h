#pragma once

#include "housing/world/housing_manager.h"

namespace Common::NewLobby {

// Adds the sky and the four pages, which are what a photo shows, and gives them to the manager.
void LayOutMansion(engine::Object& screen, scHousingMgr& house);

} // namespace Common::NewLobby
