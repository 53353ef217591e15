#pragma once

#include <optional>

#include "engine/scene/scenes.h"

namespace Global {

// Switches the stand-alone scenes. The title stays loaded, and the others are added on top of it and removed again.
// Each operation answers false, and does nothing, when there is no switcher or it is busy with another.
class SceneControl : public engine::Component {
public:
    static inline engine::Ref<SceneControl> Instance;
    static std::string &LOBBY_SCENE, &GAME_SCENE, &RESULT_SCENE, &SELECT_SCENE;

    std::string lobbyScene;
    std::string gameScene;
    std::string resultScene;
    std::string selectScene;
    engine::Ref<engine::Object> sceneLoadBlocker;
    float sceneMovementLockTime = 0.2f;

    static bool load(const std::string& sceneName, engine::LoadMode mode);
    static bool lobbyToGame();
    static bool reloadGame();
    static bool reloadLobby();
    static bool reloadSelect();
    static bool reloadLobbyFromSelect();

    void Start() override;

private:
    struct Move {
        std::vector<std::string> unload;
        std::string target;                   // Becomes the active scene,
        std::optional<engine::LoadMode> mode; // after being loaded if this says how.
        float extraWait = 0;
    };

    static bool Begin(Move move);
    engine::Routine Make(Move move);

    engine::RoutineHandle moving;
};

} // namespace Global

namespace Game::Chaser {

// The buttons of a stand-alone game.
class GameUICallbacks : public engine::Component {
public:
    void backToTitle();
    void replayGame();
};

} // namespace Game::Chaser
