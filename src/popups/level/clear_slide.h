#pragma once

#include "engine/ui/text.h"
#include "popups/level/result_slide.h"

namespace Orvane::Ads {
class IAdvertisement;
}

namespace Common::Popup {

// The end of a won level. Opening it advances and saves the progress; the reward is paid at the player's choice.
class PopupLevelClear : public ResultSlide {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> _userCoinAmountText;
    engine::Ref<engine::Text> _rewardCoinAmountText;
    engine::Ref<engine::Text> _rewardAdCoinAmountText;
    engine::Ref<engine::Object> _rewardAdButton;
    engine::Ref<engine::Object> _homeButton;
    engine::Ref<engine::Object> _normalCoinEffect;
    engine::Ref<engine::Object> _rewardAdCoinEffect;
    engine::Ref<engine::Object> _notReadyPopup;

    void OnShowPopup(const std::any& data) override;
    void TouchNext();
    void TouchRewarded();
    void TouchHome();
    void TouchAdsFree() override;
    void TouchCloseNotReady();
    void OnRewardedAdResult(bool success, Orvane::Ads::IAdvertisement* advertisement);
    void AdFree() override;
    // The balance as the coins of the reward reach it: the share of them that has landed is counted.
    void ShowLanded(float share);

private:
    void SetTitle();
    void GrantNewClear();
    bool ClaimChoice();
    void Pay(int multiplier);
    void ShowBalance();
    engine::Routine GetCoin(bool rewardAd);
    void GetRewarded();
    void GoNextLevel();

    int _rewardCoin = 0;
    int inFlight = 0; // The coins of the reward on their way to the purse, which counts them as they land.
    bool landed = false;
    bool paid = false;
};

void LayOutClearSlide(engine::Object& root);

} // namespace Common::Popup
