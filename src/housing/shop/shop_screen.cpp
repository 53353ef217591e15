/*
 * Drives the shop screen while it is enabled. A touch on a product raises the loading veil and
 * starts the purchase; the purchase manager's signals then lead to SetInfo, which refreshes the
 * whole screen, or to BuyFail, which just lowers the veil. Touches are ignored while the shared
 * touch flag is off.
 */
#include "housing/shop/shop_screen.h"

#include "framework/framework.h"
#include "framework/popup/input_gate.h"
#include "global/housing_state.h"
#include "services/purchases/purchase_manager.h"

namespace Common::Shop {

using QF::Platform::IapManager;

void scShopMgr::Page::SetOpen(bool open) const {
    content->SetActive(open);
    openTab->SetActive(open);
    tabButton->SetActive(!open);
}

void scShopMgr::OnEnable() {
    IapManager::Inst->purchased.Connect(*this, [this](int) { SetInfo(); });
    IapManager::Inst->purchaseFailed.Connect(*this, &scShopMgr::BuyFail);
    SetInfo();
}

void scShopMgr::OnDisable() {
    // The manager may already be gone when the screen is disabled, and then there is nothing to
    // disconnect from.
    if (!IapManager::Inst) return;
    IapManager::Inst->purchased.Disconnect(*this);
    IapManager::Inst->purchaseFailed.Disconnect(*this);
}

void scShopMgr::SetInfo() {
    GLOBAL::bTouch = true;
    gLoading->SetActive(false);
    SetBalances();
    tStar->SetText(std::to_string(GLOBAL::iNewStar));
    QF::Platform::FillMissingPrices();
    // The exchange answers the old value, so only the first call writes the texts. The missing
    // prices must therefore be filled in before it.
    if (!std::exchange(bInitText, true)) {
        for (std::size_t product = 0; product < tPrice.size(); ++product)
            tPrice[product]->SetText(GLOBAL::sPrice[product]);
    }
    if (GLOBAL::bAdFree) SetAdFree();
}

void scShopMgr::SetAdFree() {
    gAdFree->SetActive(false);
    adFreeThanks->SetActive(true);
}

void scShopMgr::BuyFail() {
    gLoading->SetActive(false);
}

void scShopMgr::TouchBuyCredit(int product) {
    if (GLOBAL::bPopupShow || !ClaimTouch(noClick)) return;
    gLoading->SetActive(true);
    IapManager::Inst->BuyConsumable(product);
}

void scShopMgr::TurnTo(const Page& page) {
    if (!GLOBAL::bTouch) return;
    // Pages are told apart by address, so `page` must be gCredit or gCostume itself; a copy would
    // close both.
    for (const Page* each : {&gCredit, &gCostume}) each->SetOpen(each == &page);
}

void scShopMgr::TouchBuyCostume(int tab) {
    if (GLOBAL::bPopupShow || !GLOBAL::bTouch) return;
    // Set before the scene changes, so that the collection can open on the chosen tab.
    GLOBAL::iCollectionType = tab;
    SceneHandler::SetScene(DEFINE::SCENE::COLLECTION);
}

void scShopMgr::TouchGotoLobby() {
    if (GLOBAL::bTouch) TouchLobby();
}

void scShopMgr::TouchSideBtn() {
    if (GLOBAL::bTouch) TopBarScreen::TouchSideBtn();
}

} // namespace Common::Shop
