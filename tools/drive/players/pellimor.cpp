#include <sstream>

#include "drive/players/players.h"
#include "games/chase/game_control.h"

namespace drive {

// A solution names the cells to step on, and "pass" where a turn is passed.
void PlayPellimor(Driver& driver, const std::string& solution) {
    std::istringstream moves(solution);
    for (std::string move; moves >> move;) {
        driver.Await(
            "the player's move", [] { return Game::Chaser::ChaserGameControl::Inst->OffersMoves(); }, 30);
        driver.Press(move == "pass" ? "onSkipClicked" : "processClick:" + move);
    }
}

} // namespace drive
