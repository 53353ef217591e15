#include "popups/games/game_table.h"

namespace Common::Popup {

const GameCalls flumpetCalls{};

} // namespace Common::Popup
