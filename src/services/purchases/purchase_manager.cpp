/*
 * Offers the product table to the store, keeps its answer and carries purchases between the game
 * and the store. A purchase goes from BuyConsumable to the store, which answers through
 * ProcessPurchase or OnPurchaseFailed, while a request that cannot be started ends in Fail at
 * once. Bought goods are granted, saved and reported before the store may close the purchase.
 */
#include "services/purchases/purchase_manager.h"

#include "engine/storage/store.h"
#include "framework/framework.h"
#include "services/ads/ad_front.h"
#include "services/analytics/analytics_front.h"
#include "services/analytics/analytics_handler.h"
#include "services/purchases/products.h"

namespace QF::Platform {
namespace {

using platform::Product;
using platform::PurchaseService;

PurchaseService* Store() {
    return Orvane::Manager::Get<PurchaseService>();
}

} // namespace

void IapManager::Awake() {
    Inst = this;
    std::vector<platform::ProductDefinition> catalogue;
    for (int index = 0; index < productCount; ++index) {
        // Only product 0 is declared as not consumable; the cash packs can be bought again and
        // again.
        catalogue.push_back({.id = std::string(products[index].id),
                             .consumable = index != adFreeProduct,
                             .listPrice = products[index].listPrice});
    }
    Store()->Initialize(catalogue, *this);
}

void IapManager::OnInitialized(const std::vector<Product>& storeProducts) {
    m_Controller = storeProducts;
    // The list gets an entry for each product first, so the index below is in range. A product
    // that the store does not offer for sale keeps an empty text.
    GLOBAL::sPrice.assign(productCount, "");
    for (const Product& product : storeProducts) {
        const int index = ProductIndex(product.definition.id);
        if (index >= 0 && product.availableToPurchase) GLOBAL::sPrice[index] = product.localizedPriceText;
    }
}

void IapManager::OnInitializeFailed(platform::InitializationFailure reason) {
    if (reason == platform::InitializationFailure::AppNotKnown) {
        Orvane::Util::Log::Error("Is your App correctly uploaded on the relevant publisher console?");
    }
}

void IapManager::BuyConsumable(int index) {
    // The index is checked before the table is read: 6, one past the last product, ends in Fail.
    products.Has(index) ? BuyProductID(products[index].id) : Fail();
}

void IapManager::BuyProductID(std::string_view id) {
    // The loop below dereferences m_Controller, which is empty until OnInitialized has run.
    if (!IsInitialized()) return Fail();
    for (const Product& product : *m_Controller) {
        if (product.definition.id == id && product.availableToPurchase) return Store()->InitiatePurchase(product);
    }
    Fail();
}

void IapManager::Restore() {
    GLOBAL::bTouch = true;
}

void IapManager::ProcessPurchase(const Product& product) {
    const int index = ProductIndex(product.definition.id);
    GLOBAL::bTouch = true;
    // An id outside the table grants nothing, but is still saved, logged with a price of 0 and
    // confirmed. Granting comes before SaveBalance and SendEvent, so both see the new amounts.
    if (index >= 0) Grant(index);
    Manager::DataMgr::Inst->SaveBalance();
    SendEvent(product, false);
    if (Analytics::Inst && index >= 0) Analytics::Inst->onPurchaseCompleted(index);

    // Until the goods are on disk the store keeps the purchase, and would deliver it again after a crash.
    engine::AfterCommit([product] {
        // The lambda holds its own copy of the product, because the reference may be gone when it
        // runs. The service is looked up again and may be absent by then.
        if (PurchaseService* store = Store()) store->ConfirmPurchase(product);
    });
}

void IapManager::Grant(int index) {
    if (index == adFreeProduct) {
        ::Common::Ads::scAdvertisementMgr::Inst->CloseBanner();
        GLOBAL::bAdFree = true;
    }
    // Also runs for product 0, which therefore adds its own SHOP_CASH entry besides closing the
    // banner.
    GLOBAL::lCash += DEFINE::SHOP_CASH[index];
    purchased.Emit(index);
}

void IapManager::SendEvent(const Product& product, bool restored) {
    const int index = ProductIndex(product.definition.id);
    // The server knows the two currencies by these names, odd as they are.
    const Orvane::Analytics::EventArgs args{{"soft_currency", GLOBAL::lCash},
                                            {"hard_currency", GLOBAL::lCoin},
                                            {"star", GLOBAL::iNewStar},
                                            {"price", index >= 0 ? products[index].listPrice : 0.0}};
    Orvane::Manager::Get<AppEvent::IAnalyticsHandler>()->LogIapEvent(args, product, restored);
}

void IapManager::OnPurchaseFailed(const Product& product, platform::PurchaseFailure) {
    if (Analytics::Inst) Analytics::Inst->OnPurchaseFailed(ProductIndex(product.definition.id));
    Fail();
}

void IapManager::Fail() {
    GLOBAL::bTouch = true;
    purchaseFailed.Emit();
}

} // namespace QF::Platform
