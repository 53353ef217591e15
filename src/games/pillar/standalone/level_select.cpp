/*
 * Fills the list with the chosen mode's levels and starts the one that is pressed. Each ball takes
 * its look from the mode's progress, and an open one hands its index on through
 * GLOBAL::iSelectLevel and the setup data before the scene changes.
 */
#include "games/pillar/standalone/level_select.h"

#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "games/pillar/game_setup_data.h"
#include "games/pillar/standalone/progress.h"
#include "games/pillar/standalone/scene_control.h"

namespace Select {

void UI::LevelBall::SetLevelball(int index) {
    const int progress = GLOBAL::iLevel[GLOBAL::iMode];
    // With progress 3, indices 0 to 2 are cleared, 3 is the newest and 4 onwards are locked.
    const State state = index > progress ? locked : index == progress ? newest : cleared;
    iIdx = index;
    bAble = state != locked;
    for (int each = 0; each < stateCount; ++each) gState[each]->SetActive(each == state);
    tLevel[state]->SetText(std::to_string(index + 1));
    object->Get<engine::Button>()->name = "selectLevel:" + std::to_string(index);
}

void UI::LevelBall::selectLevel() {
    if (!bAble) return kit::Refuse(*object);
    SoundMgr::CLICK();
    GLOBAL::iSelectLevel = iIdx;
    SelectScreenCallbacks::selectLevel(iIdx);
}

void UI::SelectScreenCallbacks::selectLevel(int id) {
    Game::GameSetupData::Instance().setResource(id);
    Global::SceneControl::lobbyToGame();
}

void UI::SelectScreenCallbacks::moveToLobby() {
    SoundMgr::CLICK();
    Global::SceneControl::reloadLobbyFromSelect();
}

void SelectControl::Start() {
    gModeBG[static_cast<int>(GLOBAL::iMode)]->SetActive(true);
    const int iLevelMax = pillar::LevelCount(GLOBAL::iMode);
    for (int index = 0; index < iLevelMax; ++index) {
        engine::Object& ball = engine::Build(scroll->Content(), "LevelBall", levelBallTemplate);
        ball.anchor = engine::anchor::top;
        // Index 5 falls in column 1 of row 1, so it goes to x = -0.5 * 160 = -80 and y = -1.5 *
        // 160 = -240.
        ball.MoveTo(spacing * engine::Vec2{index % columns - (columns - 1) / 2.f, -(index / columns) - 0.5f});
        ball.Get<UI::LevelBall>()->SetLevelball(index);
    }
    // Rounds up to whole rows: 10 levels need 3.
    scroll->SetContentLength(spacing * ((iLevelMax + columns - 1) / columns));
    SetCenter(iLevelMax);
}

void SelectControl::SetCenter(int iLevelMax) {
    scroll->ScrollTo(scroll->LargestOffset() * (GLOBAL::iLevel[GLOBAL::iMode] + 1) / iLevelMax);
}

} // namespace Select
