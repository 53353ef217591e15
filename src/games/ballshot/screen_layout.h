#pragma once

#include "games/ballshot/board_logic.h"

namespace ballshot {

// The player's Glimmerax screen.
void LayOutScreen(engine::Object& screen);

// The board with its logic and touch adapter. The caller gives the logic its theme and its three labels.
Game::InGameLogicsPhysXThreeBalls& AddBoard(engine::Object& screen);

// Words over the top of the board.
engine::Text& AddHintText(engine::Object& parent, std::string_view key);
// Makes the object a theme without screens, in that scenery.
Game::Theme& AddPlainTheme(engine::Object& object, std::string scenery);

} // namespace ballshot
