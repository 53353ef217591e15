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

    const int placeInCycle = GLOBAL::iPlayCnt % 3;
    if (placeInCycle != 0) {
        const int gap = placeInCycle == 1 ? SHOW_INTERSTITIAL_TIME_GAME_1 : SHOW_INTERSTITIAL_TIME_GAME_2;
        if (GameEndTime - ReferenceTime() < gap) return;
        if (placeInCycle == 2 || bShowAdFirst) GLOBAL::iPlayCnt = 0;
    }
    ShowInterstitial();
}

void InterstitialMgr::SceneChange() {
    if (GLOBAL::bNewTuto) return;
    if (engine::Now() - ReferenceTime() >= SHOW_INTERSTITIAL_TIME_CHANGE_SCENE) ShowInterstitial();
}

void InterstitialMgr::ShowInterstitial() {
    if (GLOBAL::bAdFree || !scAdvertisementMgr::Inst) return;
    bShowAdFirst = false;
    InterstitalShowTime = engine::Now();
    GLOBAL::bSHowInterstitial = GLOBAL::bSHowRewarded = false;
    GLOBAL::bTouch = false;
    scAdvertisementMgr::Inst->ShowAd(Orvane::Ads::AdEventType::CommonInterstitial, *this,
                                     [this](bool, auto*) { OnInterstitialAdResult(); });
}

void InterstitialMgr::OnInterstitialAdResult() {
    GLOBAL::bTouch = true;
}

} // namespace QF::Manager
