/*
 * Stands in for the store: it offers the whole catalogue, shows a sheet for each purchase and
 * passes the player's choice to the listener. Initialize must come first, since the purchase path
 * uses the listener without checking it.
 */
#include "services/desktop/desktop_store.h"

#include "engine/core/log.h"
#include "platform/device.h"
#include "services/desktop/cover.h"
#include "services/purchases/products.h"

namespace desktop {

using platform::Product;

void DesktopStore::Initialize(const std::vector<platform::ProductDefinition>& catalogue,
                              platform::PurchaseListener& newListener) {
    listener = &newListener;
    std::vector<Product> products;
    for (const auto& definition : catalogue) {
        products.push_back({.definition = definition,
                            .availableToPurchase = true,
                            .localizedPrice = definition.listPrice,
                            .localizedPriceText = QF::Platform::DollarText(definition.listPrice),
                            .isoCurrencyCode = "USD"});
    }
    // Called before Initialize returns, so the listener must be ready to take the products by
    // then.
    listener->OnInitialized(products);
}

void DesktopStore::InitiatePurchase(const Product& product) {
    // A copy, so that each purchase has its own transaction identifier and the caller's product
    // stays unchanged.
    Product order = product;
    order.transactionId = platform::RandomIdentifier();
    // The layout runs within Open and may refer to the local order. The closing callback runs
    // later, so it holds copies.
    Cover::Open(
        "StoreSheet", [&](engine::Object& cover) { LayOutStoreSheet(cover, order); },
        [listener = listener, order](bool confirmed) {
            confirmed ? listener->ProcessPurchase(order)
                      : listener->OnPurchaseFailed(order, platform::PurchaseFailure::UserCancelled);
        });
}

void DesktopStore::ConfirmPurchase(const Product& product) {
    engine::LogInfo("The purchase of {} is complete; nothing was charged", product.definition.id);
}

} // namespace desktop
