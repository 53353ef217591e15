#pragma once

#include "engine/scene/object.h"
#include "platform/providers/purchase_service.h"

namespace desktop {

// Sells everything at its list price, on a sheet that says that no money is charged.
class DesktopStore final : public platform::PurchaseService {
public:
    void Initialize(const std::vector<platform::ProductDefinition>& catalogue,
                    platform::PurchaseListener& newListener) override;
    void InitiatePurchase(const platform::Product& product) override;
    void ConfirmPurchase(const platform::Product& product) override;

private:
    platform::PurchaseListener* listener = nullptr; // Lasts the whole run.
};

// Fills a Cover; its buttons are "StoreConfirm" and "StoreCancel".
void LayOutStoreSheet(engine::Object& cover, const platform::Product& product);

} // namespace desktop
