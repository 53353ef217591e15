#pragma once

#include <array>

#include "housing/common/top_bar.h"
#include "services/purchases/products.h"

namespace Common::Shop {

// The shop screen: a page of in-app products, and a page that leads to the collection's furniture and outfits.
class scShopMgr : public housing::TopBarScreen {
public:
    struct Page {
        engine::Ref<engine::Object> content;
        engine::Ref<engine::Object> tabButton; // Shown while the other page is open.
        engine::Ref<engine::Object> openTab;

        void SetOpen(bool open) const;
    };

    static inline engine::Ref<scShopMgr> Inst;

    void Awake() override { Inst = this; }
    void OnEnable() override;
    void OnDisable() override;

    void SetInfo();
    void SetAdFree();
    void BuyFail();

    void TouchBuyCredit(int product);
    void TouchCredit() { TurnTo(gCredit); }
    void TouchCostume() { TurnTo(gCostume); }
    // 0 for the collection's furniture, 1 for its animals.
    void TouchBuyCostume(int tab);
    void TouchGotoLobby();
    void TouchSideBtn() override;

    std::array<engine::Ref<engine::Text>, QF::Platform::productCount> tPrice;
    engine::Ref<engine::Object> gAdFree;
    engine::Ref<engine::Object> adFreeThanks; // Takes the offer's place.
    engine::Ref<engine::Object> gLoading;     // The veil while a purchase runs.
    Page gCredit;
    Page gCostume;

private:
    void TurnTo(const Page& page);

    bool bInitText = false; // The prices are written once a run.
};

void LayOutShop(engine::Object& screen);

} // namespace Common::Shop
