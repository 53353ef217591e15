#pragma once

#include "housing/lobby/badges.h"
#include "housing/lobby/lobby_screen.h"
#include "housing/world/housing_manager.h"

namespace Common::NewLobby {

// The overview's buttons: the dock above the banner, the page dots and arrows, and the shortcuts in the corner.
engine::Object& AddOverviewButtons(engine::Object& hud, scLobby& lobby, scHousingMgr& house, scAlarmMgr& badges);

// One line of advice on a dark strip.
engine::Object& AddHint(engine::Object& parent, const char* textKey, const engine::Place& place);

} // namespace Common::NewLobby
