#include <sstream>

#include "drive/players/players.h"
#include "games/untangle/controller.h"

namespace drive {

// A solution is one word a swap, made of the two points' indices: "0-3 2-5".
void PlayKnotwhirl(Driver& driver, const std::string& solution) {
    Knotwhirl::IKnotwhirlGameManager& rules = Knotwhirl::KnotwhirlGameMain::Instance->Rules();
    std::istringstream words(solution);
    char dash = 0;
    for (int first = 0, second = 0; words >> first >> dash >> second;) {
        driver.Await("the board to take touches", [&rules] { return rules.CanControl(); });
        for (const int index : {first, second}) driver.Tap(engine::StagePoint(*rules.PointTable().at(index)->object));
    }
}

} // namespace drive
