#include "games/ballshot/menus.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "global/scene_names.h"

namespace Game {

void UIMessenger::setPostGameUI(int _score) {
    ShowMenus(false, true);
    _scoreText->SetText(std::to_string(_score));
}

void UIMessenger::ShowMenus(bool preGame, bool postGame) {
    preGameMenu->SetActive(preGame);
    postGameMenu->SetActive(postGame);
}

// The second scene of the app, after the start-up scene, is the main one.
void ButtonCallbacks::reloadScene() {
    engine::World::Current().GetScenes().LoadAsync(Common::Utililty::SceneNameConstants::SingleScene);
}

} // namespace Game
