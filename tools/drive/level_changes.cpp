/*
 * Turns a running number into a game and a level.
 */
#include "drive/level_changes.h"

#include "app/app.h"
#include "drive/graphics.h"
#include "drive/replay.h"
#include "global/global.h"
#include "popups/games/game_table.h"

namespace drive {

void ChangeLevel(Driver& driver, int change) {
    using QF::Global::DEFINE::GAMETYPE;
    const auto game = static_cast<GAMETYPE>(change % int(GAMETYPE::NUM));
    // Change 13 gives game 1 at level 1 + 13 / 6 = 3; past a game's last level, it begins again at
    // 1.
    StartLevel(driver, Common::Popup::RowOf(game).code, 1 + change / 6 % QF::Global::DEFINE::MAX_LEVEL[game]);
    driver.Wait(1);
    SharedRenderer().DrawCompletely(driver.App().world.Root(), driver.Fit());
}

} // namespace drive
