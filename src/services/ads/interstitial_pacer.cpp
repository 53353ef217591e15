/*
 * Paces interstitials by two rules: the place of a level end in a cycle of three, and the seconds
 * since the last request. EndGame and SceneChange test whether an ad is due, then ShowInterstitial
 * restarts the clock they share and asks scAdvertisementMgr for the ad. Its answer, good or bad,
 * turns touch on again.
 */
#include "services/ads/interstitial_pacer.h"

#include "global/global.h"
#include "services/ads/ad_front.h"

namespace QF::Manager {

using ::Common::Ads::scAdvertisementMgr;

void InterstitialMgr::Awake() {
    Inst = this;
    GameOpenTime = engine::Now();
}

void InterstitialMgr::EndGame() {
    if (!scAdvertisementMgr::Inst) return;
    GameEndTime = engine::Now();
    if (IsSparedByReward()) return;

    const int placeInCycle = GLOBAL::iPlayCnt % 3;
    // Place 0 needs no gap. At a count of 2 with 80 seconds gone and no grace, 80 >= 75 holds, so
    // the count restarts at 0 and the ad is requested.
    if (placeInCycle != 0) {
        const int gap = placeInCycle == 1 ? SHOW_INTERSTITIAL_TIME_GAME_1 : SHOW_INTERSTITIAL_TIME_GAME_2;
        if (!HasPassed(gap)) return;
        if (placeInCycle == 2 || bShowAdFirst) GLOBAL::iPlayCnt = 0;
    }
    iSceneType = 1;
    ShowInterstitial();
}

void InterstitialMgr::SceneChange() {
    if (GLOBAL::bNewTuto || !scAdvertisementMgr::Inst) return;
    if (IsSparedByReward() || !HasPassed(SHOW_INTERSTITIAL_TIME_CHANGE_SCENE)) return;
    iSceneType = 2;
    ShowInterstitial();
}

bool InterstitialMgr::HasPassed(int gap) const {
    // The reward's grace takes precedence: with ADD_TIME 15 and iRewardedTime 0, a gap of 60
    // becomes 75.
    const int grace = GLOBAL::bSHowRewarded       ? ADD_TIME + iRewardedTime
                      : GLOBAL::bSHowInterstitial ? iInterstitialTime
                                                  : 0;
    return engine::Now() - ReferenceTime() >= gap + grace;
}

bool InterstitialMgr::IsSparedByReward() const {
    const engine::DateTime watched = scAdvertisementMgr::Inst->GetWatchedTime(Orvane::Ads::AdEventType::CommonReward);
    return GLOBAL::bSHowRewarded && engine::Now() - watched < REWARDED_TIME;
}

void InterstitialMgr::ShowInterstitial() {
    if (GLOBAL::bAdFree) return;
    bShowAdFirst = false;
    InterstitalShowTime = engine::Now();
    iRewardedTime = iInterstitialTime = 0;
    GLOBAL::bSHowInterstitial = GLOBAL::bSHowRewarded = false;
    // Turned off before the request, because an answer given at once would otherwise be
    // overwritten and leave touch off.
    GLOBAL::bTouch = false;
    scAdvertisementMgr::Inst->ShowAd(Orvane::Ads::AdEventType::CommonInterstitial, *this,
                                     [this](bool, auto*) { OnInterstitialAdResult(); });
}

void InterstitialMgr::OnInterstitialAdResult() {
    GLOBAL::bTouch = true;
}

} // namespace QF::Manager
