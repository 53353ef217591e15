/*
 * Connects the level popups to Flumpet, whose state is reached through GameControl::Instance. The
 * two slide contents read their counts from it when they are initialized, so the level's numbers
 * must be set by then. The chosen skin decides the item icon on both slides, but changes the
 * caption only on the start slide.
 */
#include "games/pillar/game_control.h"
#include "games/pillar/game_setup_data.h"
#include "games/pillar/pictures.h"
#include "global/global.h"
#include "popups/games/game_table.h"
#include "popups/level/fail_slide.h"
#include "popups/level/start_slide.h"

namespace Common::Popup {
namespace {

using Game::GameControl;

class PopupLevelStartFlumpetObjective : public PopupLevelStartObjective {
public:
    void Initialize() override {
        const bool skin = pillar::IsSkinChosen();
        ShowCount(pillar::ItemIconArt(skin), skin ? "Objective_Flumpet_Skin" : "Objective_Flumpet",
                  GameControl::Instance->itemsToGet());
    }
};

class PopupLevelFailFlumpet : public PopupLevelFailContentUI {
public:
    void Initialize() override {
        const pillar::LevelField& field = *GameControl::Instance->field;
        ShowShare(pillar::ItemIconArt(pillar::IsSkinChosen()), "Fail_Flumpet", field.clearScore, field.itemsToGet);
    }
};

void Start() {
    GameControl::Instance->StartLevel(true);
}

} // namespace

// Members left out here, such as leaveCleared and addMoves, keep GameCalls::Nothing and can still
// be called.
const GameCalls flumpetCalls{
    .select = [] { Game::GameSetupData::Instance().setResource(GLOBAL::iSelectLevel); },
    .start = Start,
    .retry = Start,
    .release = [] { GameControl::Instance->GameStart(); },
    .quit = [] { GameControl::Instance->SetGameOver(); },
    .addObjective = AddObjective<PopupLevelStartFlumpetObjective>,
    .addFailContent = AddFailContent<PopupLevelFailFlumpet>,
    .failMascot = pillar::SoakedArt,
};

} // namespace Common::Popup
