/*
 * Holds the logo back from Awake on and lets it go once the consent question is settled. Start
 * reads the saved answer: 1 goes straight on to the lobby, and 0 asks the server where the player
 * is. From there a player in Europe gets the view and its OK button, and others need do nothing.
 * Both ways meet in Settle, which saves the answer, so later runs skip the question.
 */
#include "services/consent/privacy_popup.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/store.h"
#include "framework/framework.h"
#include "framework/scenes/scene_manager.h"
#include "framework/startup/logo.h"
#include "platform/programs.h"
#include "services/consent/location_check.h"
#include "services/consent/timed_request.h"

namespace Cobbleroot::GDPR {
namespace {

constexpr const char* consentKey = "SavePPKey"; // 1 once consent is given or found needless.

} // namespace

PopupCobblerootGDPR* PopupCobblerootGDPR::Instance() {
    if (auto* popup = engine::FindComponent<PopupCobblerootGDPR>()) return popup;
    engine::Object& scene = engine::World::Current().GetScenes().Active();
    return engine::Build(scene, "PrivacyConsent", LayOutPrivacyPopup).Get<PopupCobblerootGDPR>();
}

void PopupCobblerootGDPR::Awake() {
    QF::Logo::Logo::held = true;
}

void PopupCobblerootGDPR::Start() {
    Log::Info("CheckGDPR");
    // Must come before the load below, which then reads 1, so that neither the request nor the
    // view is started.
    if (platform::Setting("geo.url").empty()) engine::Saves().Save(consentKey, 1);
    const int consent = engine::Saves().LoadWithin(consentKey, 0, 0, 1);
    Log::Info("checkPP : {}", consent);
    if (consent == 0) return CheckLocation();
    StartRoutine(WaitForLobby());
}

void PopupCobblerootGDPR::CheckLocation() {
    StartRoutine(Common::AskServer(LocationRequest(), [this](const platform::HttpResponse& response) {
        const bool inEurope = IsInEurope(response);
        Log::Info("countyEU : {}", inEurope ? "True" : "False");
        inEurope ? ShowView() : Settle();
    }));
}

void PopupCobblerootGDPR::ShowView() {
    ObjView->SetActive(true);
    TextOutLinkPP->SetText(URLOutLinkForPP.Address());
    // Called by hand so that the grey OK button shows before the player has touched the toggle.
    OnToggleValueChagned(false);
}

void PopupCobblerootGDPR::Settle() {
    engine::Saves().Save(consentKey, 1);
    StartRoutine(WaitForLobby());
}

engine::Routine PopupCobblerootGDPR::WaitForLobby() {
    // Whichever of the two asks first loads the main scene; the other request changes nothing.
    QF::Logo::Logo::held = false;
    // The wait comes before the test, so at least 0.1 seconds pass even when loading has already
    // ended.
    do {
        co_await engine::Seconds(0.1f);
    } while (!GLOBAL::bLoadEnd);
    QF::Manager::SceneMgr::Inst->ChangeScene(DEFINE::SCENE::NEW_LOBBY);
}

void PopupCobblerootGDPR::OnPressOutLinkPP() {
    platform::OpenLink(URLOutLinkForPP.Address());
}

void PopupCobblerootGDPR::OnToggleValueChagned(bool accepted) {
    ObjButtonOKEnabled->SetActive(accepted);
    ObjButtonOKDisabled->SetActive(!accepted);
}

void PopupCobblerootGDPR::OnPressOK() {
    SoundMgr::CLICK();
    ObjView->SetActive(false);
    engine::Saves().Save("bfirstUser", false);
    Settle();
}

} // namespace Cobbleroot::GDPR
