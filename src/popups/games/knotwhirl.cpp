#include "popups/games/game_table.h"

namespace Common::Popup {

const GameCalls knotwhirlCalls{};

} // namespace Common::Popup
