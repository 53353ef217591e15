/*
 * Connects the level popups to Knotwhirl: start and retry both call StartGame, and the start slide
 * shows the clear condition's count.
 */
#include "games/untangle/controller.h"
#include "popups/games/game_table.h"
#include "popups/level/start_slide.h"

namespace Common::Popup {
namespace {

using Knotwhirl::KnotwhirlGameMain;

class PopupLevelStartKnotwhirlObjective : public PopupLevelStartObjective {
public:
    void Initialize() override {
        ShowCount("knotwhirl/icon_crossed", "Objective_Knotwhirl",
                  KnotwhirlGameMain::Instance->GetClearConditionCount());
    }
};

void StartGame() {
    KnotwhirlGameMain::Instance->StartGame();
}

} // namespace

// addFailContent stays null, unlike the plain calls, which default to Nothing, so it has to be
// tested before it is called.
const GameCalls knotwhirlCalls{
    .start = StartGame,
    .retry = StartGame,
    .addObjective = AddObjective<PopupLevelStartKnotwhirlObjective>,
};

} // namespace Common::Popup
