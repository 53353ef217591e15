/*
 * Records a lost level as soon as its slide opens, then passes the player's choice on to the game.
 * The retry and home buttons first claim the input, then close the slide and call the game's
 * content, whose default handlers use the call table of the current game. The content is optional,
 * so it is tested before each use.
 */
#include "popups/level/fail_slide.h"

#include "framework/achievements/achievement_manager.h"
#include "framework/framework.h"
#include "framework/popup/input_gate.h"
#include "popups/games/game_table.h"
#include "services/analytics/analytics_front.h"

namespace Common::Popup {
namespace {

constexpr int failedLevelsSubKind = 4;

} // namespace

void PopupLevelFailContentUI::OnHomeButtonClicked() {
    CurrentGame().calls.quit();
}

void PopupLevelFailContentUI::OnRetryButtonClicked() {
    CurrentGame().calls.select();
    CurrentGame().calls.retry();
}

void PopupLevelFail::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    DataMgr::Inst->FailGame();
    _noPopupAdsButton->SetActive(!GLOBAL::bAdFree && !GLOBAL::bNewTuto);
    QF::Manager::AchievementMgr::Inst->ReportAchievement(DEFINE::ACHIEVEMENT_TYPE::MINIGAME, failedLevelsSubKind, 1);
    // The selected level is counted from 0, so index 4 is reported as level 5.
    QF::Platform::Analytics::Inst->onGameOver(GLOBAL::gameType, GLOBAL::iSelectLevel + 1);
    if (content) content->Initialize();
}

void PopupLevelFail::TouchRetry() {
    if (!ClaimTouch()) return;
    PopupMgr::Inst->HidePopup();
    if (content) content->OnRetryButtonClicked();
}

void PopupLevelFail::TouchHome() {
    if (!ClaimTouch()) return;
    PopupMgr::Inst->HidePopup();
    if (content) content->OnHomeButtonClicked();
    ReturnToLobby();
}

} // namespace Common::Popup
