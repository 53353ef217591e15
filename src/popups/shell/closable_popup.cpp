#include "popups/shell/closable_popup.h"

#include "framework/framework.h"

namespace Common::Popup {

bool ClosablePopup::TryClose() {
    if (!GLOBAL::bTouch) return false;
    GLOBAL::bTouch = false;
    SoundMgr::CLICK();
    PopupMgr::Inst->HidePopup();
    return true;
}

} // namespace Common::Popup
