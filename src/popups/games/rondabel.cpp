/*
 * Connects the level popups to Rondabel: start and retry both restart the level through
 * rbMain::Inst, and the start slide shows its iClearCnt.
 */
#include "games/pinsweep/controller.h"
#include "popups/games/game_table.h"
#include "popups/level/start_slide.h"

namespace Common::Popup {
namespace {

using RB::Main::rbMain;

class PopupLevelStartRondabelObjective : public PopupLevelStartObjective {
public:
    void Initialize() override { ShowCount("rondabel/pin", "Objective_Rondabel", rbMain::Inst->iClearCnt); }
};

void Restart() {
    rbMain::Inst->ReStartLevel();
}

} // namespace

// No select is needed to shift the level number, since this game's row has firstLevel 1 and
// EnterLevel already stores it counted from 1.
const GameCalls rondabelCalls{
    .start = Restart,
    .retry = Restart,
    .addObjective = AddObjective<PopupLevelStartRondabelObjective>,
};

} // namespace Common::Popup
