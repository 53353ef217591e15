/*
 * Moves between scenes, one move at a time, behind a blocker. The public calls each describe a
 * Move, Begin turns it down while another is running, and Make carries it out as a routine. The
 * scene names are shared statics that Start copies from the fields, so Start must have run before
 * they are used.
 */
#include "games/pillar/standalone/scene_control.h"

#include "framework/framework.h"
#include "games/pillar/standalone/title.h"

namespace Global {

using engine::LoadMode;

std::string& SceneControl::LOBBY_SCENE = engine::Static<std::string>();
std::string& SceneControl::GAME_SCENE = engine::Static<std::string>();
std::string& SceneControl::RESULT_SCENE = engine::Static<std::string>();
std::string& SceneControl::SELECT_SCENE = engine::Static<std::string>();

void SceneControl::Start() {
    Instance = this;
    // This object runs the routine of each move, so it has to outlive the scenes that the move
    // replaces.
    engine::World::Current().GetScenes().KeepAcrossLoads(*object);
    LOBBY_SCENE = lobbyScene;
    GAME_SCENE = gameScene;
    RESULT_SCENE = resultScene;
    SELECT_SCENE = selectScene;
}

bool SceneControl::load(const std::string& sceneName, LoadMode mode) {
    if (!Instance) return false;
    const bool toSelect = sceneName == SELECT_SCENE;
    if ((toSelect || sceneName == RESULT_SCENE) && Lobby::LobbyControl::Inst)
        Lobby::LobbyControl::Inst->ToggleBtnSet(false);
    // The title's logo takes longer than the lock to leave.
    return Begin({.target = sceneName, .mode = mode, .extraWait = toSelect ? 0.2f : 0});
}

bool SceneControl::lobbyToGame() {
    // Additive leaves the title loaded underneath, so that reloadLobby can return to it.
    return Begin({{SELECT_SCENE}, GAME_SCENE, LoadMode::Additive});
}

bool SceneControl::reloadGame() {
    return Begin({{RESULT_SCENE, GAME_SCENE}, GAME_SCENE, LoadMode::Additive});
}

bool SceneControl::reloadLobby() {
    // With no mode given, Make goes back to the target if it is still loaded and otherwise loads
    // it alone.
    return Begin({{RESULT_SCENE, GAME_SCENE}, LOBBY_SCENE});
}

bool SceneControl::reloadSelect() {
    return Begin({{RESULT_SCENE, GAME_SCENE}, SELECT_SCENE});
}

bool SceneControl::reloadLobbyFromSelect() {
    return Begin({{SELECT_SCENE}, LOBBY_SCENE});
}

bool SceneControl::Begin(Move move) {
    if (!Instance || Instance->moving.IsRunning()) return false;
    // The routine takes the Move by value, so its names stay valid through the wait.
    Instance->moving = Instance->StartRoutine(Instance->Make(std::move(move)));
    return true;
}

engine::Routine SceneControl::Make(Move move) {
    engine::Scenes& scenes = engine::World::Current().GetScenes();
    if (sceneLoadBlocker) sceneLoadBlocker->SetActive(true);
    // Unscaled, so a stopped or slowed game clock does not hold up the move.
    co_await engine::UnscaledSeconds(sceneMovementLockTime + move.extraWait);
    // Unloading comes first because reloadGame names the game scene both here and as its target,
    // and needs a new one.
    for (const std::string& name : move.unload)
        if (scenes.Find(name)) scenes.Unload(name);
    // A scene that is not there any more, such as the title after a restart of the game alone, is loaded again.
    const bool returning = !move.mode && scenes.Find(move.target);
    if (!returning) scenes.Load(move.target, move.mode.value_or(LoadMode::Single));
    scenes.SetActive(move.target);

    // Looked up after the load, which may have replaced the title or removed it.
    if (const auto title = Lobby::LobbyControl::Inst; title.Alive()) {
        title->Cover(move.target != LOBBY_SCENE);
        if (move.target == GAME_SCENE || move.target == LOBBY_SCENE) title->ToggleBtnSet(true);
        if (move.target == LOBBY_SCENE && returning) title->Show();
    }
    if (sceneLoadBlocker) sceneLoadBlocker->SetActive(false);
}

} // namespace Global

namespace Game::Chaser {

using Global::SceneControl;

void GameUICallbacks::backToTitle() {
    SoundMgr::CLICK();
    SceneControl::load(SceneControl::LOBBY_SCENE, engine::LoadMode::Single);
}

void GameUICallbacks::replayGame() {
    SoundMgr::CLICK();
    // Single drops the title along with the old game, so a later return to the lobby loads it
    // again.
    SceneControl::load(SceneControl::GAME_SCENE, engine::LoadMode::Single);
}

} // namespace Game::Chaser
