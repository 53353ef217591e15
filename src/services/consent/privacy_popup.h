#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "global/links.h"

namespace Cobbleroot::GDPR {

// Stands in the first scene. Until it is known that the player needs no privacy consent, or has given it, it keeps
// the logo from going on to the lobby. Without a geolocation address nobody is asked.
class PopupCobblerootGDPR : public engine::Component {
public:
    // The scene's own, or a new one.
    static PopupCobblerootGDPR* Instance();

    void Awake() override;
    void Start() override;

    void OnPressOutLinkPP();
    void OnPressAccept() { ToggleAccept->SetOn(!ToggleAccept->IsOn()); }
    void OnToggleValueChagned(bool accepted);
    void OnPressOK();

    static constexpr const char* ProjectID = "ZR"; // The publisher's code for the game.
    static constexpr URLs::Link URLOutLinkForPP = URLs::PRIVACY_POLICY;

    engine::Ref<engine::Object> ObjView;
    engine::Ref<engine::Text> TextOutLinkPP;
    engine::Ref<engine::Toggle> ToggleAccept;
    engine::Ref<engine::Object> ObjButtonOKEnabled;
    engine::Ref<engine::Object> ObjButtonOKDisabled;

private:
    void CheckLocation();
    void ShowView();
    void Settle();
    engine::Routine WaitForLobby();
};

void LayOutPrivacyPopup(engine::Object& root);

} // namespace Cobbleroot::GDPR
