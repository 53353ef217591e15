#include "popups/games/game_table.h"

namespace Common::Popup {

const GameCalls quorzelCalls{};

} // namespace Common::Popup
