/*
 * Runs the two start-up screens: each starts a routine that polls until loading has ended and then
 * changes to the lobby scene, while the logo's bar follows the scene manager's progress every
 * frame.
 */
#include "framework/startup/logo.h"

#include "engine/storage/store.h"
#include "framework/scenes/scene_manager.h"
#include "framework/sound/sound_manager.h"
#include "global/global.h"

namespace QF::Logo {

using Manager::SceneMgr;

engine::Routine Logo::GoMain() {
    do {
        co_await engine::Seconds(0.1f);
    } while (!GLOBAL::bLoadEnd || held);
    SceneMgr::Inst->ChangeScene(DEFINE::SCENE::NEW_LOBBY);
}

void Logo::Update() {
    constexpr float progressWhenReady = 0.9f;
    // Progress of 0.45 fills half the bar, and the cap keeps anything above 0.9 at full.
    img->fillAmount = std::min(SceneMgr::Inst->CurrentProgress() / progressWhenReady, 1.f);
}

void scIntro::Start() {
    StartRoutine(GoMain());
    Manager::SoundMgr::Inst->PlayBGM(SOUND::BGM_LOBBY);
}

engine::Routine scIntro::GoMain() {
    // The wait comes before the test, so a load that ends after 12 seconds is noticed at 20.
    do {
        co_await engine::Seconds(10);
        engine::Saves().Save("bShowIntro", true);
    } while (!GLOBAL::bLoadEnd);
    SceneMgr::Inst->ChangeScene(DEFINE::SCENE::NEW_LOBBY);
}

} // namespace QF::Logo
