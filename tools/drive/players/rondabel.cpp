#include "drive/players/players.h"
#include "games/pinsweep/ball.h"
#include "games/pinsweep/controller.h"

namespace drive {

// A solution is one letter a swipe: L, R, U or D.
void PlayRondabel(Driver& driver, const std::string& solution) {
    constexpr std::string_view letters = "LRUD"; // In the order of DIR.
    for (const char letter : solution) {
        const Vec2 half = RB::StepOf(static_cast<RB::DIR>(letters.find(letter))) * 90.f;
        driver.Drag(-half, half, 0.05f);
        driver.Await("the ball to stop", [] { return !RB::Main::rbMain::Inst->ball->bMove; });
    }
}

} // namespace drive
