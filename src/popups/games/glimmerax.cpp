#include "popups/games/game_table.h"

namespace Common::Popup {

const GameCalls glimmeraxCalls{};

} // namespace Common::Popup
