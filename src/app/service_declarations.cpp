#include "app/service_declarations.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/language/language_code.h"
#include "framework/routines/coroutine_manager.h"
#include "services/analytics/analytics_router.h"
#include "services/consent/terms.h"
#include "services/consent/tracking_consent.h"
#include "services/game_events.h"

namespace BW {

using namespace Orvane;

void PersistentManagerSystemComponent::Awake() {
    engine::World::Current().GetScenes().KeepAcrossLoads(*object);
    ManagerSystemComponent::Awake();
}

void PersistentManagerSystemComponent::DeclareManagers() {
    Register<GameEvent::GameEventManager, GameEvent::IGameEventManager>();
    Register<QF::AppEvent::AnalyticsHandler, QF::AppEvent::IAnalyticsHandler>();
    Register<Common::TermsManager, Common::ITermsManager>();
    Register<Language::DefaultLanguageCode, Language::ILanguageCode>();
    RegisterInstance<ATT::IAppTrackingTransparencyManager>(
        std::make_shared<ATT::MockUpAppTrackingTransparencyManager>());
    RegisterInstance<Orvane::Util::ICoroutineManager>(&_coroutineManager);
}

void SingleSceneManagerSystemComponent::DeclareManagers() {
    RegisterInstance<Common::UI::CanvasReference>(_canvasReference.Get());
}

} // namespace BW
