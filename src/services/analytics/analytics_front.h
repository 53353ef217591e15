/*
 * Offers a method for each moment the game can report and maps it to an event name and its
 * parameters. Simple events are sent inline through Send, level events through SendLevel, which
 * adds the game type and level. Callers reach the component through the static Inst, which Awake
 * sets. Start reports the launch by itself, as an install or as a later run.
 */
#pragma once

#include <initializer_list>
#include <string>

#include "engine/scene/component.h"
#include "global/enums.h"
#include "services/analytics/analytics_names.h"

namespace QF::Platform {

// The custom events of the analytics service.
class Analytics : public engine::Component {
public:
    using GameType = Global::DEFINE::GAMETYPE;

    static inline engine::Ref<Analytics> Inst;

    void Awake() override { Inst = this; }
    // A routine, because the report may have to wait many frames for the save.
    void Start() override { StartRoutine(ReportLaunch()); }

    void onGameInstall() { Send(Event::GAME_INSTALL); }
    void onAppLaunch() { Send(Event::APP_LAUNCHED); }
    void onTuto(int iIdx) { Send(Event::F_TUTO, {{Prop::TUTO_IDX, iIdx}}); }

    void onGameStart(GameType type, int lv);
    // onGameStart calls this during a first run, so calling both would send the event twice.
    void onFirstGamePlay(GameType type, int lv) { SendLevel(Event::GAME_START_F, type, lv); }
    void onGameClear(GameType type, int lv) { SendLevel(Event::GAME_CLEAR, type, lv); }
    void onGameOver(GameType type, int lv) { SendLevel(Event::GAME_OVER, type, lv); }

    void onPurchaseCompleted(int iIdx);
    // Called by onPurchaseCompleted. Sends nothing once GLOBAL::bFirstPurchase is off.
    void onFirstPurchaseCompleted(int iIdx);
    void OnPurchaseFailed(int iIdx) { Send(Event::PURCHASE_FAILED, {{Prop::PRODUCT_IDX, iIdx}}); }

    // The service knows these too, though the game does not send them at present.
    void onSocialAuth(bool success);
    void onMakeRoom(int type, int cnt) { Send(Event::MAKE_ROOM, {{Prop::ROOM_TYPE, type}, {Prop::ROOM_CNT, cnt}}); }
    void onInterstitial() { Send(Event::AD_INTERSTITIAL); }
    void onAdStart(int iType) { Send(Event::AD_START, {{Prop::AD_TYPE, iType}}); }
    // Only a request raises adCnt; cancel and completion repeat it, so the first request and its
    // outcome both carry 1.
    void onAdRequested(int iType) { Send(Event::AD_REQUESTED, {{Prop::AD_CNT, ++adCnt}, {Prop::AD_TYPE, iType}}); }
    void onAdCancel(int iType) { Send(Event::AD_CANCEL, {{Prop::AD_CNT, adCnt}, {Prop::AD_TYPE, iType}}); }
    void onAdCompleted(int iType) { Send(Event::AD_COMPLETED, {{Prop::AD_CNT, adCnt}, {Prop::AD_TYPE, iType}}); }
    void onAppRatingAccessed() { Send(Event::APP_RATING); }
    void onAppLikeAccessed() { Send(Event::PAGE_LIKE); }
    void onLeaderboardsAccessed() { Send(Event::LEADERBOARDS); }
    // The number tells the three share targets apart, as they use the same event.
    void onShareToFacebook() { Send(Event::SHARE, {{Prop::SHARE_PLATFORM, 0}}); }
    void onShareToTwitter() { Send(Event::SHARE, {{Prop::SHARE_PLATFORM, 1}}); }
    void onShareToNative() { Send(Event::SHARE, {{Prop::SHARE_PLATFORM, 2}}); }

private:
    using Event = AnalyticsEventName;
    using Prop = AnalyticsPropName;

    engine::Routine ReportLaunch();
    static void Send(const char* name, std::initializer_list<std::pair<const char*, int>> numbers = {});
    static void SendLevel(const char* name, GameType type, int lv);

    std::string _platform = "Unknown";
    int adCnt = 0;
};

} // namespace QF::Platform
