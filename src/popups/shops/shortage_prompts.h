#pragma once

#include "popups/shell/closable_popup.h"

namespace Common::Popup {

// The cash is short; the way on is the shop screen.
class PopupNeedCredit : public ClosablePopup {
public:
    void TouchGoShop();
};

// The coins are short; the way on is the game list. The tutorial uses it as one of its steps.
class PopupNeedcoin2 : public ClosablePopup {
public:
    void OnShowPopup(const std::any& data) override;
    void TouchPlay();
    void TouchClose();

    engine::Ref<engine::Object> gXbtn;
};

void LayOutNeedCash(engine::Object& root);
void LayOutNeedCoins(engine::Object& root);

} // namespace Common::Popup
