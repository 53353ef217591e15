#pragma once

#include <initializer_list>
#include <string>

#include "engine/scene/component.h"
#include "global/enums.h"

namespace QF::Platform {

// The custom events of the analytics service. Their names, misspellings and all, are what its reports are built on.
class Analytics : public engine::Component {
public:
    using GameType = Global::DEFINE::GAMETYPE;

    static inline engine::Ref<Analytics> Inst;

    void Awake() override { Inst = this; }
    void Start() override { StartRoutine(ReportLaunch()); }

    void onGameInstall() { Send("GAME_INSTALL"); }
    void onAppLaunch() { Send("App_Launched"); }
    void onTuto(int iIdx) { Send("F_TUTO", {{"TUTO_IDX", iIdx}}); }

    void onGameStart(GameType type, int lv);
    void onFirstGamePlay(GameType type, int lv) { SendLevel("GAME_START_F", type, lv); }
    void onGameClear(GameType type, int lv) { SendLevel("GAME_CLEAR", type, lv); }
    void onGameOver(GameType type, int lv) { SendLevel("GAME_OVER", type, lv); }

    void onPurchaseCompleted(int iIdx);
    void onFirstPurchaseCompleted(int iIdx);
    void OnPurchaseFailed(int iIdx) { Send("PURCHASE_FAILED", {{"PRODUCT_IDX", iIdx}}); }

    // The service knows these too, though the game does not send them at present.
    void onSocialAuth(bool success);
    void onMakeRoom(int type, int cnt) { Send("MAKE_ROOM", {{"ROOM_TYPE", type}, {"ROOM_CNT", cnt}}); }
    void onInterstitial() { Send("AD_INTERSTITIAL"); }
    void onAdStart(int iType) { Send("AD_START", {{"AD_TYPE", iType}}); }
    void onAdRequested(int iType) { Send("ACTIVATED_AD", {{"AD_CNT", ++adCnt}, {"AD_TYPE", iType}}); }
    void onAdCancel(int iType) { Send("AD_CANCEL", {{"AD_CNT", adCnt}, {"AD_TYPE", iType}}); }
    void onAdCompleted(int iType) { Send("AD_COMPLETED", {{"AD_CNT", adCnt}, {"AD_TYPE", iType}}); }
    void onAppRatingAccessed() { Send("Accessed_App_Rating"); }
    void onAppLikeAccessed() { Send("Accessed_Page_Like"); }
    void onLeaderboardsAccessed() { Send("Accessed_Leaderboards"); }
    void onShareToFacebook() { Send("Attempted_Share", {{"SharePlatform", 0}}); }
    void onShareToTwitter() { Send("Attempted_Share", {{"SharePlatform", 1}}); }
    void onShareToNative() { Send("Attempted_Share", {{"SharePlatform", 2}}); }

private:
    engine::Routine ReportLaunch();
    static void Send(const char* name, std::initializer_list<std::pair<const char*, int>> numbers = {});
    static void SendLevel(const char* name, GameType type, int lv);

    std::string _platform = "Unknown";
    int adCnt = 0;
};

} // namespace QF::Platform
