#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "popups/shell/closable_popup.h"

namespace Common::Popup {

// The five cash packs, for a player who is in the middle of a level.
class PopupShopCash : public ClosablePopup {
public:
    void OnShowPopup(const std::any& data) override;

    // By product index, from 1.
    void TouchBuyCredit(int iIdx);
    void TouchClose();

    std::vector<engine::Ref<engine::Text>> tPrice; // In pack order.

private:
    void SetInfo();
};

void LayOutCashShop(engine::Object& root);

} // namespace Common::Popup
