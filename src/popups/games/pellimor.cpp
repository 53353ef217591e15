/*
 * Connects the level popups to Pellimor, a game whose level can go on after the offer of more
 * moves. Both slides count foes from the controller's live list, so they show the state at the
 * moment they are initialized.
 */
#include "games/chase/game_control.h"
#include "games/chase/hud.h"
#include "global/global.h"
#include "popups/games/game_table.h"
#include "popups/level/fail_slide.h"
#include "popups/level/start_slide.h"

namespace Common::Popup {
namespace {

using Game::Chaser::ChaserGameControl;

const char* FoeIcon() {
    return Game::Chaser::FoeArt(GLOBAL::bCute[DEFINE::GAMETYPE::Pellimor]);
}

int LivingEnemies() {
    return static_cast<int>(ChaserGameControl::Inst->_enemyEntities.size());
}

class PopupLevelStartPellimorObjective : public PopupLevelStartObjective {
public:
    void Initialize() override {
        // EnterLevel clears this flag as well, but a retry calls Start directly and does not pass
        // through it.
        scGlobal::bGameEnd = false;
        ShowCount(FoeIcon(), "Objective_Pellimor", LivingEnemies());
    }
};

class PopupLevelFailPellimor : public PopupLevelFailContentUI {
public:
    void Initialize() override {
        const int total = ChaserGameControl::Inst->enemyMax;
        // The caught foes are derived, not stored: with enemyMax 10 and 4 still in the list, the
        // share is 6 of 10.
        ShowShare(FoeIcon(), "Pellimor_Caught", total - LivingEnemies(), total);
    }
};

void Select() {
    // The game's own level number counts from 1 while the zone is worked out from the index that
    // counts from 0, so the last level of a zone still falls in that zone. Index 0 becomes level 1
    // in zone 0.
    GLOBAL::iSelectLevel2 = GLOBAL::iSelectLevel + 1;
    GLOBAL::iSelectLevelZone2 = GLOBAL::iSelectLevel / DEFINE::MAX_LEVEL_PX;
}

void Start() {
    ChaserGameControl::Inst->StartLevel();
}

void AddMoves() {
    ChaserGameControl::Inst->ContinueGame();
}

void GiveUp() {
    // The offer is turned down first, and only then is the game ended.
    ChaserGameControl::Inst->NotContinueGame();
    ChaserGameControl::Inst->Gameend();
}

} // namespace

const GameCalls pellimorCalls{
    .select = Select,
    .start = Start,
    .retry = Start,
    .addMoves = AddMoves,
    .giveUp = GiveUp,
    .addObjective = AddObjective<PopupLevelStartPellimorObjective>,
    .addFailContent = AddFailContent<PopupLevelFailPellimor>,
};

} // namespace Common::Popup
