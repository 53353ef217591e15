/*
 * Declares which class stands behind each service interface, in two groups. The persistent
 * component covers the whole run and keeps its object across scene loads; the other adds only what
 * belongs to the main scene. Both fill in the DeclareManagers hook of their common base, and other
 * code can then depend on the interface alone.
 */
#include "app/service_declarations.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/language/language_code.h"
#include "framework/routines/coroutine_manager.h"
#include "platform/providers/notifications.h"
#include "platform/providers/share_sheet.h"
#include "platform/providers/telemetry_journal.h"
#include "platform/providers/tracking.h"
#include "services/analytics/analytics_router.h"
#include "services/consent/terms.h"
#include "services/consent/tracking_consent.h"
#include "services/desktop/desktop_ads.h"
#include "services/desktop/desktop_store.h"
#include "services/game_events.h"

namespace BW {

using namespace Orvane;

void PersistentManagerSystemComponent::Awake() {
    // Marks the object before the base class starts up, so the services are declared on an object
    // that already outlasts scene loads.
    engine::World::Current().GetScenes().KeepAcrossLoads(*object);
    ManagerSystemComponent::Awake();
}

void PersistentManagerSystemComponent::DeclareManagers() {
    // The first type is the class that does the work, the second the interface it is registered
    // under.
    Register<GameEvent::GameEventManager, GameEvent::IGameEventManager>();
    Register<QF::AppEvent::AnalyticsHandler, QF::AppEvent::IAnalyticsHandler>();
    Register<Common::TermsManager, Common::ITermsManager>();
    Register<Language::DefaultLanguageCode, Language::ILanguageCode>();
    RegisterInstance<ATT::IAppTrackingTransparencyManager>(
        std::make_shared<ATT::MockUpAppTrackingTransparencyManager>());
    // Passes the address of an object that a scene object owns, so it must live as long as anyone
    // uses this service.
    RegisterInstance<Orvane::Util::ICoroutineManager>(&_coroutineManager);

    // The providers. A port to another platform declares its own here.
    Register<desktop::DesktopAds, platform::AdNetwork>();
    Register<desktop::DesktopStore, platform::PurchaseService>();
    Register<platform::JournalAnalytics, platform::AnalyticsProvider>();
    Register<platform::JournalAttribution, platform::AttributionProvider>();
    Register<platform::DesktopShareSheet, platform::ShareSheet>();
    Register<platform::DesktopNotifications, platform::NotificationCenter>();
    Register<platform::DesktopTrackingPrompt, platform::TrackingPrompt>();
    Register<platform::DesktopAdvertisingId, platform::AdvertisingIdSource>();
}

void SingleSceneManagerSystemComponent::DeclareManagers() {
    // The canvas belongs to the scene, which is why it is declared here and not among the services
    // of the whole run.
    RegisterInstance<Common::UI::CanvasReference>(_canvasReference.Get());
}

} // namespace BW
