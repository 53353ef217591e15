/*
 * Runs the daily bonus popup: it marks the days as past, present or future and pays the present
 * day's reward on closing. The collect button and a watched advertisement both end in TouchClose,
 * which pays and then hides the popup; the advertisement only raises the multiplier first.
 */
#include "popups/daily/daily_bonus.h"

#include "framework/framework.h"
#include "framework/popup/input_gate.h"
#include "framework/time/time_manager.h"
#include "housing/lobby/lobby_screen.h"
#include "services/services.h"

namespace Common::Popup {

DailyReward RewardOfDay(int day) {
    return day >= 0 && day < std::ssize(dailyRewards) ? dailyRewards[day] : DailyReward();
}

void PopupDailyBonusSlot::SetState(STATE newState) {
    state = newState;
    // Relies on the state objects starting hidden, since it shows one and hides none.
    if (state != STATE::NONE) stateObjects[static_cast<int>(state)]->SetActive(true);
}

void PopupDailyBonus::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    SetSlots();
    GLOBAL::bTouch = true;
}

void PopupDailyBonus::SetSlots() {
    using enum PopupDailyBonusSlot::STATE;
    currentIndex = GLOBAL::DailyBonusIndex;
    for (int day = 0; day < std::ssize(slots); ++day) {
        // With index 2, days 0 and 1 are past, day 2 is present and the rest are future.
        slots[day]->SetState(day < currentIndex ? PAST : day == currentIndex ? PRESENT : FUTURE);
    }
}

void PopupDailyBonus::TouchClose() {
    if (bShowNotReady || !ClaimTouch(SOUND::EFFCoin_01)) return;
    GiveReward();
    PopupMgr::Inst->HidePopup();
}

void PopupDailyBonus::GiveReward() {
    QF::Manager::TimeMgr::SetLastRewardedDateTime();
    ++GLOBAL::DailyBonusIndex;
    DataMgr::Inst->SaveDailyBonusIndex();

    // The global index has already moved on, so the copy taken by SetSlots picks the reward: index
    // 2 pays 600 coins, or 1800 after an advertisement.
    const DailyReward reward = RewardOfDay(currentIndex);
    GLOBAL::lCoin += reward.coins * iRewardType;
    GLOBAL::lCash += reward.cash * iRewardType;
    NewLobby::scLobby::Inst->SetCoin();
    NewLobby::scLobby::Inst->SetCash();
    DataMgr::Inst->SaveBalance();
    FlyDailyReward(*object->Parent(), reward, iRewardType);
}

void PopupDailyBonus::TouchAd() {
    if (bShowNotReady || !ClaimTouch(noClick)) return;
    scAdvertisementMgr::Inst->ShowAd(AdEventType::CommonReward, *this,
                                     [this](bool success, auto*) { OnRewardedAdResult(success); });
}

void PopupDailyBonus::OnRewardedAdResult(bool success) {
    // Must come before GetRewardedAd, whose TouchClose claims the touch again and pays only if it
    // gets it.
    GLOBAL::bTouch = true;
    if (success) return GetRewardedAd();
    gNotready->SetActive(true);
    bShowNotReady = true;
}

void PopupDailyBonus::GetRewardedAd() {
    iRewardType = adMultiplier;
    TouchClose();
}

void PopupDailyBonus::TouchCLoseNotReady() {
    bShowNotReady = false;
    GLOBAL::bTouch = true;
    gNotready->SetActive(false);
}

} // namespace Common::Popup
