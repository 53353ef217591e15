/*
 * Fills in the pack prices on showing and hands a touched pack to the purchase manager. Closing by
 * touch is refused during the tutorial.
 */
#include "popups/shops/cash_shop.h"

#include "global/global.h"
#include "services/purchases/products.h"
#include "services/purchases/purchase_manager.h"

namespace Common::Popup {

void PopupShopCash::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    SetInfo();
}

void PopupShopCash::SetInfo() {
    QF::Platform::FillMissingPrices();
    // Missing prices are filled first. The price list is read from 1, so row 0 shows sPrice[1].
    for (std::size_t pack = 0; pack < tPrice.size(); ++pack) tPrice[pack]->SetText(GLOBAL::sPrice[pack + 1]);
}

void PopupShopCash::TouchBuyCredit(int iIdx) {
    if (GLOBAL::bTouch) QF::Platform::IapManager::Inst->BuyConsumable(iIdx);
}

void PopupShopCash::TouchClose() {
    if (!GLOBAL::bNewTuto) TryClose();
}

} // namespace Common::Popup
