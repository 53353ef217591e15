/*
 * Starts engine scene loads and moves the shared current and previous scene ids when a load
 * starts, not when it ends.
 */
#include "framework/scenes/scene_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "global/global.h"

namespace QF::Manager {

void SceneMgr::Awake() {
    Inst = this;
    Init();
}

void SceneMgr::Init() {
    GLOBAL::CurrentSceneIdx = DEFINE::SCENE::FIRST;
}

void SceneMgr::OpenScene(DEFINE::SCENE scene) {
    if (!DEFINE::SCENE_NAME.Has(scene)) return engine::LogError("{} has no engine scene", NameOf(scene));
    GLOBAL::bPopupShow = false;
    GLOBAL::bTouch = true;
    engine::Time::SetScale(1);
    // Drops a request only while that same scene is loading; a finished scene can be loaded again.
    if (async.IsDone() || scene != state) LoadNewScene(scene);
}

void SceneMgr::LoadNewScene(DEFINE::SCENE scene) {
    state = scene;
    async = engine::World::Current().GetScenes().LoadAsync(DEFINE::SCENE_NAME[scene]);
    GLOBAL::PreviousSceneIdx = std::exchange(GLOBAL::CurrentSceneIdx, scene);
}

} // namespace QF::Manager
