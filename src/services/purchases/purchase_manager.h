#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "platform/providers/purchase_service.h"

namespace QF::Platform {

// Starts purchases, hands over what was bought, saves it and reports it. Every purchase ends with the input gate
// open and one of the two signals, to which whoever offers a product listens while it is on screen.
class IapManager : public engine::Component, public platform::PurchaseListener {
public:
    static inline engine::Ref<IapManager> Inst;

    void Awake() override;

    // Product 0 removes the advertisements; 1 to 5 are the cash packs.
    void BuyConsumable(int index);
    bool IsInitialized() const { return m_Controller.has_value(); }
    void Restore();

    engine::Signal<int /*product index*/> purchased;
    engine::Signal<> purchaseFailed;

    void OnInitialized(const std::vector<platform::Product>& storeProducts) override;
    void OnInitializeFailed(platform::InitializationFailure reason) override;
    void ProcessPurchase(const platform::Product& product) override;
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailure reason) override;
    void OnDeferred(const platform::Product&) override {}

private:
    void BuyProductID(std::string_view id);
    void Grant(int index);
    void SendEvent(const platform::Product& product, bool restored);
    void Fail();

    std::optional<std::vector<platform::Product>> m_Controller; // What the store sells, once it is ready.
};

} // namespace QF::Platform
