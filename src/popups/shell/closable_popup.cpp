/*
 * Claims the input, then hides the popup on top, which need not be the caller's own; with the gate
 * closed it changes nothing.
 */
#include "popups/shell/closable_popup.h"

#include "framework/framework.h"
#include "framework/popup/input_gate.h"

namespace Common::Popup {

bool ClosablePopup::TryClose() {
    if (!ClaimTouch()) return false;
    PopupMgr::Inst->HidePopup();
    return true;
}

} // namespace Common::Popup
