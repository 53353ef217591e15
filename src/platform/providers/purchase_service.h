#pragma once

#include <string>
#include <vector>

namespace platform {

struct ProductDefinition {
    std::string id; // The same in every store.
    bool consumable = true;
    double listPrice = 0; // US dollars.
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    double localizedPrice = 0;
    std::string localizedPriceText; // With its currency, as the store writes it.
    std::string isoCurrencyCode;
    std::string transactionId; // Of the purchase being reported.
};

enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure { UserCancelled, ProductUnavailable, PaymentDeclined, Unknown };

// Called on the game thread.
class PurchaseListener {
public:
    virtual void OnInitialized(const std::vector<Product>& products) = 0;
    virtual void OnInitializeFailed(InitializationFailure reason) = 0;
    // The purchase stays pending at the store until it is confirmed.
    virtual void ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
    // The purchase waits for somebody's approval.
    virtual void OnDeferred(const Product& product) = 0;

protected:
    ~PurchaseListener() = default;
};

// The store that sells the in-app products.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    virtual void Initialize(const std::vector<ProductDefinition>& catalogue, PurchaseListener& listener) = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
    // The goods have been handed over for good.
    virtual void ConfirmPurchase(const Product& product) = 0;
};

} // namespace platform
