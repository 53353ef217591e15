#pragma once

#include "framework/popup/base_popup.h"

namespace Common::Popup {

// A popup with a plain way out.
class ClosablePopup : public BasePopup {
public:
    void TouchClose() { TryClose(); }

    // Clicks and closes, if the input gate is open.
    static bool TryClose();
};

} // namespace Common::Popup
