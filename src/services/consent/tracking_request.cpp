/*
 * Ties the tracking manager to the scene: it is fetched in Awake, initialized in Start and ticked
 * in every Update, which is what delivers the prompt's answer.
 */
#include "services/consent/tracking_request.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/locator/locator.h"
#include "global/scene_names.h"

namespace Common::Manager {

void ATTManager::Awake() {
    _appTrackingTransparencyManager = Orvane::Manager::Get<Orvane::ATT::IAppTrackingTransparencyManager>();
}

void ATTManager::Start() {
    // Disabling the component keeps Update, which uses the pointer unchecked, from running.
    if (!_appTrackingTransparencyManager) return SetEnabled(false);
    // The callback may come after a wait for the server, so the component is checked again before
    // its routine starts.
    _appTrackingTransparencyManager->Initialize([self = engine::Ref(*this)] {
        if (self) self->StartRoutine(self->RequestInFirstScene());
    });
}

void ATTManager::Update() {
    _appTrackingTransparencyManager->Tick();
}

void ATTManager::OnFocus(bool focused) {
    if (focused && _appTrackingTransparencyManager) _appTrackingTransparencyManager->RefreshStatus();
}

engine::Routine ATTManager::RequestInFirstScene() {
    engine::Scenes& scenes = engine::World::Current().GetScenes();
    while (scenes.Active().name != Utililty::SceneNameConstants::FirstScene) co_await engine::NextFrame();
    _appTrackingTransparencyManager->Request({});
}

} // namespace Common::Manager
