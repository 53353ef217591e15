#include "popups/level/clear_slide.h"

#include "engine/storage/store.h"
#include "engine/text/localization.h"
#include "framework/achievements/achievement_manager.h"
#include "framework/framework.h"
#include "framework/kit/buttons.h"
#include "framework/popup/input_gate.h"
#include "framework/util/text_formats.h"
#include "popups/games/game_table.h"
#include "services/ads/ad_front.h"
#include "services/analytics/analytics_front.h"

namespace Common::Popup {

using QF::Manager::AchievementMgr;

namespace {

constexpr int adMultiplier = DEFINE::REWARD_COINS_ON_REWARDED / DEFINE::REWARD_COINS_ON_CLEAR;
// The prices of the two pieces that the tutorial has the player buy.
constexpr int tutorialRewards[] = {900, 880};

} // namespace

void PopupLevelClear::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    ShowBalance();
    engine::Saves().Save("iPlayCnt2", GLOBAL::iPlayCnt2);
    QF::Platform::Analytics::Inst->onGameClear(GLOBAL::gameType, GLOBAL::iSelectLevel + 1);
    SetTitle();
    if (SelectedLevelIndex() >= GLOBAL::iGameLevel[GLOBAL::gameType]) GrantNewClear();
}

void PopupLevelClear::SetTitle() {
    title->SetText(engine::Localize(CurrentGame().clearTitleKey));
}

void PopupLevelClear::GrantNewClear() {
    AdFree();
    int& cleared = GLOBAL::iGameLevel[GLOBAL::gameType];
    const bool tutorialReward = GLOBAL::bNewTuto && cleared < std::ssize(tutorialRewards);
    _rewardCoin = tutorialReward ? tutorialRewards[cleared] : DEFINE::REWARD_COINS_ON_CLEAR;
    _rewardAdButton->SetActive(!tutorialReward);
    _rewardAdCoinAmountText->SetText("+" + std::to_string(adMultiplier * _rewardCoin));
    _rewardCoinAmountText->SetText("+" + std::to_string(_rewardCoin));

    ++cleared;
    AchievementMgr::Inst->ReportAchievement(DEFINE::ACHIEVEMENT_TYPE::MINIGAME, 0, 1);
    AchievementMgr::Inst->ReportAchievement(DEFINE::ACHIEVEMENT_TYPE::COIN, DEFINE::ACHIEVEMENT_COINS::GETCOIN,
                                            DEFINE::REWARD_COINS_ON_CLEAR);
    DataMgr::Inst->ClearGame();
    DataMgr::Inst->SaveCoinsOwed(_rewardCoin);
}

void PopupLevelClear::TouchAdsFree() {
    if (ClaimChoice()) BuyAdRemoval();
}

void PopupLevelClear::AdFree() {
    ResultSlide::AdFree();
    if (GLOBAL::bAdFree) _homeButton->SetActive(false);
}

// Others may reopen the gate while the coins fly, so the slide also remembers that it has paid.
bool PopupLevelClear::ClaimChoice() {
    return !paid && !_notReadyPopup->IsActiveSelf() && ClaimTouch(noClick);
}

void PopupLevelClear::TouchNext() {
    if (ClaimChoice()) Schedule(GetCoin(false));
}

void PopupLevelClear::TouchRewarded() {
    if (GLOBAL::bNewTuto || !ClaimChoice()) return;
    Ads::scAdvertisementMgr::Inst->ShowAd(Ads::AdEventType::CommonReward, *this,
                                          std::bind_front(&PopupLevelClear::OnRewardedAdResult, this));
}

void PopupLevelClear::OnRewardedAdResult(bool success, Orvane::Ads::IAdvertisement*) {
    if (paid) return;
    GLOBAL::bTouch = !success;
    success ? GetRewarded() : _notReadyPopup->SetActive(true);
}

void PopupLevelClear::GetRewarded() {
    Schedule(GetCoin(true));
}

void PopupLevelClear::TouchCloseNotReady() {
    GLOBAL::bTouch = true;
    _notReadyPopup->SetActive(false);
}

void PopupLevelClear::TouchHome() {
    if (!ClaimChoice()) return;
    Pay(1);
    ShowBalance();
    CurrentGame().calls.leaveCleared();
    SoundMgr::CLICK();
    PopupMgr::Inst->HidePopup();
    ReturnToLobby();
}

// The coins and the end of the debt are saved in one frame, so an app that dies here pays exactly once.
void PopupLevelClear::Pay(int multiplier) {
    paid = true;
    GLOBAL::lCoin += multiplier * _rewardCoin;
    DataMgr::Inst->ClearGame();
    DataMgr::Inst->SaveCoinsOwed(0);
}

void PopupLevelClear::ShowBalance() {
    _userCoinAmountText->SetText(Utils::formatNumber2(GLOBAL::lCoin));
}

void PopupLevelClear::ShowLanded(float share) {
    _userCoinAmountText->SetText(
        Utils::formatNumber2(GLOBAL::lCoin - static_cast<int>(std::lround((1 - share) * inFlight))));
    landed = share >= 1;
}

// The coins fly to the purse, which counts them as they land; the new balance stays in sight a moment before the next
// level.
engine::Routine PopupLevelClear::GetCoin(bool rewardAd) {
    SoundMgr::SFX(SOUND::EFFCoin_01);
    if (rewardAd) {
        _rewardCoinAmountText->SetText(_rewardAdCoinAmountText->GetText());
        kit::Spend(*_rewardAdButton->Get<engine::Button>());
    }
    const int multiplier = rewardAd ? adMultiplier : 1;
    inFlight = multiplier * _rewardCoin;
    Pay(multiplier);
    (rewardAd ? _rewardAdCoinEffect : _normalCoinEffect)->SetActive(true);
    // The last coin lands in a little over a second; should a flight be cut short, the balance comes all the same.
    constexpr float longestFlight = 3;
    for (float waited = 0; !landed && waited < longestFlight; waited += engine::Time::frameSeconds)
        co_await engine::NextFrame();
    ShowBalance();
    SoundMgr::SFX(SOUND::EFFCoin_01);
    co_await engine::Seconds(0.8f);
    scGlobal::bGameEnd = false;
    GoNextLevel();
}

void PopupLevelClear::GoNextLevel() {
    ++GLOBAL::iSelectLevel;
    if (GLOBAL::bNewTuto) SoundMgr::CLICK();
    PopupMgr::Inst->HidePopup();
    if (GLOBAL::bNewTuto || SelectedLevelIndex() >= DEFINE::MAX_LEVEL[GLOBAL::gameType]) return ReturnToLobby();
    CurrentGame().calls.select();
    CurrentGame().calls.start();
}

} // namespace Common::Popup
