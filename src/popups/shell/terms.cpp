/*
 * Runs the consent popup. Both boxes start unticked, the confirm button is enabled only while both
 * are ticked, and confirming notifies the terms manager before closing.
 */
#include "popups/shell/terms.h"

#include "framework/framework.h"
#include "global/links.h"
#include "platform/programs.h"
#include "services/consent/terms.h"

namespace Common::Popup {

void PopupTerms::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    // All three are reset together, so ticks from an earlier showing do not carry over.
    _termOfServiceCheckBoxState->SetEnable(false);
    _privacyPolicyCheckBoxState->SetEnable(false);
    _confirmButtonState->SetEnable(false);
}

void PopupTerms::Flip(UI::ButtonStateUI& box) {
    SoundMgr::CLICK();
    box.ToggleEnable();
    // Worked out again on each flip, so unticking either box disables the button.
    _confirmButtonState->SetEnable(_termOfServiceCheckBoxState->IsEnabled() &&
                                   _privacyPolicyCheckBoxState->IsEnabled());
}

void PopupTerms::OnClickReadTermsOfService() {
    platform::OpenLink(URLs::TERMS_OF_SERVICE.Address());
}

void PopupTerms::OnClickReadPrivacyPolicy() {
    platform::OpenLink(URLs::PRIVACY_POLICY.Address());
}

void PopupTerms::OnClickConfirm() {
    // Checked first, so a touch made while touches are off does not reach the terms manager.
    if (!GLOBAL::bTouch) return;
    Orvane::Manager::Get<ITermsManager>()->CheckTerms();
    TryClose();
}

} // namespace Common::Popup
