#pragma once

#include "framework/popup/base_popup.h"

namespace Common::Popup {

// What the clear and the fail slide share: the offer to buy the advertisements away.
class ResultSlide : public BasePopup {
public:
    engine::Ref<engine::Object> _noPopupAdsButton;
    engine::Ref<engine::Object> _loadingObject;

    void Awake() override;
    virtual void TouchAdsFree();
    virtual void AdFree();
    void BuyFail();

protected:
    // The input gate stays closed until the store has answered.
    void BuyAdRemoval();
};

// The offer's button below the panel, and the cover that shows while the store is asked.
void AddAdFreeOffer(ResultSlide& slide, engine::Object& panel);

// The game's animal, in the skin that is chosen, rising from behind a ribbon at that height.
engine::Object& AddResultMascot(engine::Object& root, float ribbonY);

} // namespace Common::Popup
