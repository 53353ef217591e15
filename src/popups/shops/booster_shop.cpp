/*
 * Sells booster packs for cash. A purchase closes the popup, takes the price, adds the boosters
 * and saves both, while a balance that is too small leads to the cash shop.
 */
#include "popups/shops/booster_shop.h"

#include "engine/scene/world.h"
#include "framework/framework.h"
#include "games/match3/hud/boosters.h"

namespace Common::Popup {

void PopupShopItm::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    ShowCash();
}

void PopupShopItm::ShowCash() {
    tCash->SetText(std::to_string(GLOBAL::lCash));
}

void PopupShopItm::TouchBuyItem(int iIdx) {
    // Nothing is charged unless the popup agrees to close.
    if (!TryClose()) return;
    // Pack 1 costs 135: a balance of 134 opens the cash shop untouched, and 135 buys the pack and
    // leaves 0.
    if (GLOBAL::lCash < ITEM_PRICE[iIdx]) return PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_SHOP_CASH);

    GLOBAL::lCash -= ITEM_PRICE[iIdx];
    ShowCash();
    AddBoosters(ITEM_CNT[iIdx]);
    SoundMgr::SFX("get");
    DataMgr::Inst->SaveQZItem();
    DataMgr::Inst->SaveBalance();
}

void PopupShopItm::AddBoosters(int count) {
    if (iType == Booster::Hammer) {
        scGlobal::iHammer += count;
        // The stock grows even when the scene has no such button.
        if (auto* button = engine::FindComponent<QZ::UI::Btn::scItemHammer>()) button->SetValue();
    } else {
        scGlobal::iShuffler += count;
        if (auto* button = engine::FindComponent<QZ::UI::Btn::scItemShuffle>()) button->setValue();
    }
}

void PopupShopItm::TouchClose() {
    if (!GLOBAL::bNewTuto) TryClose();
}

} // namespace Common::Popup
