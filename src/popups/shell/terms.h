#pragma once

#include "framework/popup/button_state.h"
#include "popups/shell/closable_popup.h"

namespace Common::Popup {

// The terms of service and the privacy policy. Accepting both is the only way out.
class PopupTerms : public ClosablePopup {
public:
    void OnShowPopup(const std::any& data) override;

    void OnCheckTermsOfService() { Flip(*_termOfServiceCheckBoxState); }
    void OnCheckPrivacyPolicy() { Flip(*_privacyPolicyCheckBoxState); }
    void OnClickReadTermsOfService();
    void OnClickReadPrivacyPolicy();
    void OnClickConfirm();

    engine::Ref<UI::ButtonStateUI> _termOfServiceCheckBoxState;
    engine::Ref<UI::ButtonStateUI> _privacyPolicyCheckBoxState;
    engine::Ref<UI::ButtonStateUI> _confirmButtonState;

private:
    void Flip(UI::ButtonStateUI& box);
};

void LayOutTerms(engine::Object& root);

} // namespace Common::Popup
