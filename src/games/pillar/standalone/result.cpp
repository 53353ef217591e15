/*
 * Fills in the result screen, opens and saves the next level when it is due, and turns button
 * presses into scene changes.
 */
#include "games/pillar/standalone/result.h"

#include "framework/framework.h"
#include "games/pillar/game_setup_data.h"
#include "games/pillar/saved_data.h"
#include "games/pillar/standalone/progress.h"
#include "games/pillar/standalone/scene_control.h"

namespace Result::UI {

using Global::SceneControl;

void ResultScreenUI::Start() {
    const auto& result = Data::GameResult::Last;
    // Without a result both main buttons stay hidden, as the layout made them.
    if (!result) return;
    scoreText->SetText(std::to_string(result->score));
    titleText->SetText(result->isCleared ? "LEVEL CLEAR!" : "LEVEL FAILED");
    const bool hasNext = result->isCleared && GLOBAL::iSelectLevel + 1 < pillar::LevelCount(GLOBAL::iMode);
    nextButton->SetActive(hasNext);
    retryButton->SetActive(!result->isCleared);

    int& progress = GLOBAL::iLevel[GLOBAL::iMode];
    // With progress 4, clearing level 2 again changes nothing, while clearing level 4 opens 5.
    // Asking for hasNext keeps progress below the level count.
    if (hasNext && GLOBAL::iSelectLevel == progress) ++progress;
    pillar::SaveStandAloneProgress();
}

bool ResultScreenCallbacks::Claim() {
    if (!std::exchange(bTouch, false)) return false;
    SoundMgr::CLICK();
    return true;
}

void ResultScreenCallbacks::moveToSelect() {
    if (Claim()) SceneControl::reloadLobby();
}

void ResultScreenCallbacks::replay() {
    if (Claim()) SceneControl::reloadGame();
}

void ResultScreenCallbacks::nextLevel() {
    if (!Claim()) return;
    // The index moves after the claim, so a double press cannot skip a level.
    Game::GameSetupData::Instance().setResource(++GLOBAL::iSelectLevel);
    SceneControl::reloadGame();
}

// There are no rankings to show; taking the guard for a click would leave the player stuck on this screen.
void ResultScreenCallbacks::showRanking() {
    SoundMgr::CLICK();
}

} // namespace Result::UI
