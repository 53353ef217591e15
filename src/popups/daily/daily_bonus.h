#pragma once

#include <array>

#include "framework/popup/base_popup.h"

namespace Common::Popup {

struct DailyReward {
    int coins = 0;
    int cash = 0;
};

inline constexpr std::array<DailyReward, 7> dailyRewards{
    {{500, 0}, {0, 100}, {600, 0}, {0, 120}, {700, 0}, {0, 150}, {1000, 200}}};

// Nothing for a day outside the series.
DailyReward RewardOfDay(int day);

// One day's cell.
class PopupDailyBonusSlot : public engine::Component {
public:
    enum class STATE { NONE = -1, PAST, PRESENT, FUTURE };

    STATE State() const { return state; }
    void SetState(STATE newState);

    std::array<engine::Ref<engine::Object>, 3> stateObjects; // All hidden at first.

private:
    STATE state = STATE::NONE;
};

// Pays the day's bonus when it closes: once, or three times over after a rewarded advertisement.
// Whoever opens it has checked that a bonus is due.
class PopupDailyBonus : public BasePopup {
public:
    static constexpr int adMultiplier = 3;

    void OnShowPopup(const std::any& data) override;

    void TouchClose();
    void TouchAd();
    void TouchCLoseNotReady();

    std::array<engine::Ref<PopupDailyBonusSlot>, dailyRewards.size()> slots;
    engine::Ref<engine::Object> gNotready;

private:
    void SetSlots();
    void OnRewardedAdResult(bool success);
    void GetRewardedAd();
    void GiveReward();

    int currentIndex = 0;
    int iRewardType = 1; // The multiplier.
    bool bShowNotReady = false;
};

void LayOutDailyBonus(engine::Object& root);

// Coins and cash that fly from the middle of `layer` to the lobby's counters.
void FlyDailyReward(engine::Object& layer, DailyReward reward, int multiplier);

} // namespace Common::Popup
