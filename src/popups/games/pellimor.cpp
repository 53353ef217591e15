#include "popups/games/game_table.h"

namespace Common::Popup {

const GameCalls pellimorCalls{};

} // namespace Common::Popup
