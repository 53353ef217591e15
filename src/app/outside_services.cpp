/*
 * Adds the components for outside services to the managers' object and ties the banner to screen
 * changes: a switch to GLIMMERAX closes it, and a switch to another screen asks for it again.
 */
#include "app/outside_services.h"

#include "framework/framework.h"
#include "services/analytics/attribution.h"
#include "services/analytics/custom_events.h"
#include "services/consent/tracking_request.h"
#include "services/purchases/purchase_manager.h"
#include "services/reminder/return_reminder.h"
#include "services/services.h"

namespace app {

void AddOutsideServices(engine::Object& managers) {
    managers.Add<QF::Common::AdjustComponent>();
    managers.Add<Platform::FirebaseMgr>();
    managers.Add<Analytics>();
    managers.Add<Common::Manager::ATTManager>();
    managers.Add<InterstitialMgr>();
    managers.Add<QF::Platform::IapManager>();
    managers.Add<QF::Manager::NotificationMgr>();

    auto& ads = managers.Add<scAdvertisementMgr>();
    // The handler holds a reference to the advertisement component, and that same component is
    // named as its owner.
    SceneHandler::switching.Connect(ads, [&ads](DEFINE::SCENE screen) {
        // That game's board reaches to the bottom of the screen.
        screen == DEFINE::SCENE::GLIMMERAX ? ads.CloseBanner() : ads.ShowAd(AdEventType::CommonBanner);
    });
}

} // namespace app
