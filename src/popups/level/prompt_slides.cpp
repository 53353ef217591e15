/*
 * Carries out the choices on the small slides over a running game: retry, leave, watch an
 * advertisement for more moves, or give up. The slides that abandon a level share Abandon, which
 * closes, reports and tells the caller whether to go on.
 */
#include "popups/level/prompt_slides.h"

#include "framework/framework.h"
#include "framework/popup/input_gate.h"
#include "games/common/level_controller.h"
#include "popups/games/game_table.h"
#include "services/ads/ad_front.h"

namespace Common::Popup {

template <typename Record>
bool AbandonSlide<Record>::Abandon(std::string_view reason) {
    if (!TryClose()) return false;
    // A level that ended behind the open slide is not reported as abandoned. The slide still
    // closes, but the result is false, so the caller neither retries nor quits.
    if (!scGlobal::bGameEnd) games::ReportLevelFail(_data.MovedCount, reason);
    return !scGlobal::bGameEnd;
}

void PopupRetry::TouchRetry() {
    if (Abandon("retry")) CurrentGame().calls.retry();
}

void PopupQuitthegame::TouchQuit() {
    if (!Abandon("home") || !SceneHandler::Inst) return; // A tool scene has no lobby.
    CurrentGame().calls.quit();
    SceneHandler::SetScene(DEFINE::SCENE::NEW_LOBBY);
}

void PopupOutofMoves::TouchRetry() {
    if (!GLOBAL::bTouch) return;
    // The gate is only read here, not claimed. The slide stays open during the advertisement, and
    // without success it remains for another try.
    Ads::scAdvertisementMgr::Inst->ShowAd(Ads::AdEventType::CommonReward, *this,
                                          std::bind_front(&PopupOutofMoves::OnRewardedAdResult, this));
}

void PopupOutofMoves::OnRewardedAdResult(bool success, Orvane::Ads::IAdvertisement*) {
    if (success) RetryForReward();
}

// Closed first: the enemies move at once, and the banner of a loss must not be closed in this slide's place.
void PopupOutofMoves::RetryForReward() {
    PopupMgr::Inst->HidePopup();
    CurrentGame().calls.addMoves();
}

void PopupOutofMoves::TouchHome() {
    if (!ClaimTouch()) return;
    CurrentGame().calls.giveUp();
    PopupMgr::Inst->ShowPopup(DEFINE::POPUP::SLIDE_LEVEL_FAIL);
    PopupMgr::Inst->HidePopup();
}

void PopupTutoRetry::TouchRetry() {
    if (!ClaimTouch()) return;
    PopupMgr::Inst->HidePopup();
    // Calls this one game directly, not through CurrentGame, as the slide belongs to its tutorial.
    quorzelCalls.start();
}

} // namespace Common::Popup
