/*
 * Swaps the popups at a level's end through one helper that leaves the touch gate as it found it,
 * and raises both play counters before the pacer is told of the end.
 */
#include "games/common/level_end.h"

#include "framework/framework.h"
#include "services/ads/interstitial_pacer.h"

namespace games {
namespace {

using DEFINE::POPUP;

void ReplacePopup(POPUP id) {
    // Read before the hide, so that a gate which HidePopup changes can be put back.
    const bool gateWasOpen = GLOBAL::bTouch;
    PopupMgr::Inst->HidePopup();
    GLOBAL::bTouch = gateWasOpen; // An interstitial may be holding it.
    PopupMgr::Inst->ShowPopup(id);
}

} // namespace

void ShowEndBanner(Outcome outcome) {
    ReplacePopup(outcome == Outcome::Cleared ? POPUP::POPUP_CLEAR : POPUP::POPUP_FAILED);
}

void CountPlay() {
    ++GLOBAL::iPlayCnt;
    ++GLOBAL::iPlayCnt2;
    QF::Manager::InterstitialMgr::Inst->EndGame();
}

void ShowEndSlide(Outcome outcome) {
    ReplacePopup(outcome == Outcome::Cleared ? POPUP::SLIDE_LEVEL_CLEAR : POPUP::SLIDE_LEVEL_FAIL);
}

} // namespace games
