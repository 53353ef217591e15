/*
 * Runs the purchase that removes advertisements, for both result slides. BuyAdRemoval covers the
 * slide, and the answer of the store, heard through the signals connected in Awake, uncovers it.
 */
#include "popups/level/result_slide.h"

#include "framework/framework.h"
#include "framework/popup/input_gate.h"
#include "services/purchases/products.h"
#include "services/purchases/purchase_manager.h"

namespace Common::Popup {

using QF::Platform::IapManager;

void ResultSlide::Awake() {
    IapManager::Inst->purchased.Connect(*this, [this](int) { AdFree(); });
    IapManager::Inst->purchaseFailed.Connect(*this, &ResultSlide::BuyFail);
}

void ResultSlide::TouchAdsFree() {
    if (ClaimTouch(noClick)) BuyAdRemoval();
}

void ResultSlide::BuyAdRemoval() {
    // Shown before the purchase starts, so that even an immediate answer finds the cover there to
    // remove.
    _loadingObject->SetActive(true);
    IapManager::Inst->BuyConsumable(QF::Platform::adFreeProduct);
}

void ResultSlide::AdFree() {
    // Called after a purchase of whatever product, since the id is ignored; the flag decides
    // whether the offer goes.
    if (!GLOBAL::bAdFree) return;
    _noPopupAdsButton->SetActive(false);
    _loadingObject->SetActive(false);
}

void ResultSlide::BuyFail() {
    _loadingObject->SetActive(false);
}

} // namespace Common::Popup
