#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace QF::Manager {

// Decides when an interstitial is due: at every third level end, and sooner or on navigation once enough time has
// passed since the last one. The input gate stays closed while one is asked for.
class InterstitialMgr : public engine::Component {
public:
    static inline engine::Ref<InterstitialMgr> Inst;

    // Seconds that must have passed, at the first and second level end of a cycle and on navigation.
    int SHOW_INTERSTITIAL_TIME_GAME_1 = 60;
    int SHOW_INTERSTITIAL_TIME_GAME_2 = 75;
    int SHOW_INTERSTITIAL_TIME_CHANGE_SCENE = 90;

    // Seconds of grace for a player who has just seen an advertisement. They count only while GLOBAL::bSHowRewarded or
    // GLOBAL::bSHowInterstitial is set, which nothing does at present.
    int ADD_TIME = 15;
    int REWARDED_TIME = 60;
    int iRewardedTime = 0;
    int iInterstitialTime = 0;

    int iSceneType = 0; // What the last request was for: 1 a level's end, 2 navigation.

    void Awake() override;

    // At each level end, after GLOBAL::iPlayCnt has been raised.
    void EndGame();
    // From the buttons that lead between the main screens.
    void SceneChange();

private:
    engine::DateTime ReferenceTime() const { return bShowAdFirst ? GameOpenTime : InterstitalShowTime; }
    bool HasPassed(int gap) const;
    bool IsSparedByReward() const;
    void ShowInterstitial();
    void OnInterstitialAdResult();

    engine::DateTime GameOpenTime;
    engine::DateTime InterstitalShowTime; // Of the last request, shown or not.
    engine::DateTime GameEndTime;
    bool bShowAdFirst = true; // None has been requested in this run.
};

} // namespace QF::Manager
