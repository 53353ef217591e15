#include "games/common/level_controller.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "framework/framework.h"
#include "framework/popup/input_gate.h"
#include "framework/top_bar/top_bar.h"
#include "services/ads/ad_front.h"
#include "services/analytics/analytics_handler.h"

namespace games {
namespace {

QF::AppEvent::IAnalyticsHandler& Analytics() {
    return *Orvane::Manager::Get<QF::AppEvent::IAnalyticsHandler>();
}

double SecondsPlayed() {
    return engine::Now() - GLOBAL::MiniGameStartedTime;
}

} // namespace

void LevelController::TouchHome() {
    if (IsPlaying()) GameUIMgr::TouchHome(PopupQuitGameData{MovesUsed()});
}

void LevelController::TouchRetry() {
    if (IsPlaying()) GameUIMgr::TouchRetry(PopupRetryData{MovesUsed()});
}

void LevelController::TouchSetup() {
    if (IsPlaying()) GameUIMgr::TouchSetup();
}

void LevelController::TouchLevelSkip() {
    if (!IsPlaying() || !ClaimTouch()) return;
    Common::Ads::scAdvertisementMgr::Inst->ShowAd(Common::Ads::AdEventType::CommonReward, *this,
                                                  std::bind_front(&LevelController::OnRewardedAdResult, this));
}

void LevelController::OnRewardedAdResult(bool success, Orvane::Ads::IAdvertisement*) {
    GLOBAL::bTouch = true;
    if (!IsLive() || !IsPlaying()) return;
    if (success) {
        Analytics().LogLevelSkip(GLOBAL::iSelectLevel, GLOBAL::gameType, MovesUsed(), SecondsPlayed());
        OnSkipped();
    } else {
        GLOBAL::bPopupShow = true;
        gNotReady->SetActive(true);
    }
}

void LevelController::TouchNotReady() {
    SoundMgr::CLICK();
    GLOBAL::bPopupShow = PopupMgr::Inst->IsPopupShowing();
    gNotReady->SetActive(false);
}

void LevelController::TouchLeave() {
    SoundMgr::CLICK();
    gLoadError->SetActive(false);
    GLOBAL::bPopupShow = scGlobal::bGameEnd = false;
    if (SceneHandler::Inst) SceneHandler::SetScene(DEFINE::SCENE::NEW_LOBBY); // A tool scene has no lobby.
}

void LevelController::BeginLevel() {
    StopRoutines();
    engine::KillTweens(*this);
    // A level that was lost behind the notice must not leave it over the next one.
    if (gNotReady) gNotReady->SetActive(false);
    if (gLoadError) gLoadError->SetActive(false);
    levelBeginning.Emit();
}

void LevelController::ShowLoadError(const std::exception& error) {
    engine::LogError("{}", error.what());
    GLOBAL::bTouch = true;
    if (gLoadError) gLoadError->SetActive(true);
}

void LevelController::ReportStart() const {
    GLOBAL::MiniGameStartedTime = engine::Now();
    Analytics().LogLevelStart(GLOBAL::iSelectLevel, GLOBAL::gameType);
}

void LevelController::ReportClear() const {
    Analytics().LogLevelClear(GLOBAL::iSelectLevel, GLOBAL::gameType, MovesUsed(), SecondsPlayed());
}

void LevelController::ReportFail(std::string_view reason) const {
    ReportLevelFail(MovesUsed(), reason);
}

void ReportLevelFail(int movesUsed, std::string_view reason) {
    Analytics().LogLevelFail(GLOBAL::iSelectLevel, GLOBAL::gameType, movesUsed, SecondsPlayed(), reason);
}

} // namespace games
