#pragma once

#include "engine/scene/scenes.h"
#include "global/enums.h"

namespace QF::Manager {

// Loads engine scenes by id. The screens inside the main scene are SceneHandler's.
class SceneMgr : public engine::Component {
public:
    static inline engine::Ref<SceneMgr> Inst;

    void ChangeScene(Global::DEFINE::SCENE scene) { OpenScene(scene); }
    // The load runs over the following frames. Asking again for the scene that is loading starts no second load.
    void OpenScene(Global::DEFINE::SCENE scene);
    // Of the latest load; 0 before the first.
    float CurrentProgress() const { return async.Progress(); }
    void Init();

    void Awake() override;

private:
    void LoadNewScene(Global::DEFINE::SCENE scene);

    engine::SceneLoad async;
    Global::DEFINE::SCENE state = Global::DEFINE::SCENE::NONE; // What `async` loads.
};

} // namespace QF::Manager
