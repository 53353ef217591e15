/*
 * Converts between solution texts and shots, and plays each shot as an optional tap followed by a
 * drag, waiting for the board before and after.
 */
#include "drive/players/glimmerax.h"

#include <fmt/core.h>

#include <cmath>
#include <sstream>

#include "drive/players/players.h"
#include "engine/render/view.h"
#include "games/ballshot/board_logic.h"

namespace drive {

std::vector<Shot> ParseShots(const std::string& solution) {
    std::vector<Shot> shots;
    std::istringstream text(solution);
    char mark = 0;
    // A shot is kept only when its ball and both coordinates were read, so parsing ends at the
    // first incomplete one.
    for (Shot shot; text >> shot.swapWith >> mark >> shot.drag.x >> mark >> shot.drag.y;) shots.push_back(shot);
    return shots;
}

std::string ShotsText(const std::vector<Shot>& shots) {
    std::string text;
    for (const auto& [swapWith, drag] : shots)
        text += fmt::format("{}{}:{},{}", text.empty() ? "" : " ", swapWith, std::lround(drag.x), std::lround(drag.y));
    return text;
}

void PlayShot(Driver& driver, const Shot& shot) {
    const auto board = Game::InGameLogicsPhysXThreeBalls::Inst;
    driver.Await("a turn", [&] { return board->_controlEnabled; });
    if (shot.swapWith > 0) driver.Tap(engine::StagePoint(*board->_fixedDragAppliedBodies.at(shot.swapWith)->object));

    // A drag that began on a ball would swap with it, so it begins on the frame, on the side that leaves it room.
    const Vec2 start{shot.drag.x < 0 ? 350 : -350, 0};
    // A drag of 37,-171 runs from (-350, 0) to (-313, -171).
    driver.Drag(start, start + shot.drag);
    // The second test ends the wait when the shot finished the game and control may not come back.
    driver.Await("the balls to rest", [&] { return board->_controlEnabled || !board->IsPlaying(); });
}

void PlayGlimmerax(Driver& driver, const std::string& solution) {
    for (const Shot& shot : ParseShots(solution)) PlayShot(driver, shot);
}

} // namespace drive
