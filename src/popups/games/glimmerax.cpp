/*
 * Connects the level popups to the Glimmerax board, reached through Board::Inst. Starting and
 * retrying are the same full reset, and going home from a cleared level removes the lines drawn on
 * the board. The start slide shows the board's star count when it is initialized.
 */
#include "games/ballshot/board_logic.h"
#include "popups/games/game_table.h"
#include "popups/level/fail_slide.h"
#include "popups/level/start_slide.h"

namespace Common::Popup {
namespace {

using Board = Game::InGameLogicsPhysXThreeBalls;

class PopupLevelStartGlimmeraxObjective : public PopupLevelStartObjective {
public:
    void Initialize() override { ShowCount("icons/star", "Objective_Glimmerax", Board::Inst->iStarCnt); }
};

class PopupLevelFailGlimmerax : public PopupLevelFailContentUI {
public:
    void Initialize() override {
        ShowShare("icons/star", "Fail_Glimmerax", Board::Inst->_restDiamondsToCollect, Board::Inst->iStarCnt);
    }
};

void Restart() {
    Board::Inst->reset();
}

} // namespace

// With select left at its default, EnterLevel's call to it does nothing for this game, and
// GLOBAL::iSelectLevel is not copied anywhere by it.
const GameCalls glimmeraxCalls{
    .start = Restart,
    .retry = Restart,
    .leaveCleared = [] { Board::Inst->clearDrawnLines(); },
    .addObjective = AddObjective<PopupLevelStartGlimmeraxObjective>,
    .addFailContent = AddFailContent<PopupLevelFailGlimmerax>,
};

} // namespace Common::Popup
