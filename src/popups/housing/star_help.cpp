/*
 * Plays the star film once and lets one button skip it, then close the popup. Both the timer and
 * the skip end in EndFilm, which changes what the next touch does.
 */
#include "popups/housing/star_help.h"

#include "engine/text/localization.h"
#include "framework/framework.h"
#include "framework/popup/input_gate.h"

namespace Common::Popup {

void PopupStar::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    endCheck = StartRoutine(AniEndCheck());
    ani->Play(film);
}

engine::Routine PopupStar::AniEndCheck() {
    co_await engine::Seconds(filmSeconds);
    EndFilm();
}

void PopupStar::EndFilm() {
    bPlayend = true;
    tButton->SetText(engine::Localize("Kit_Ok"));
}

void PopupStar::TouchClose() {
    if (!GLOBAL::bTouch) return;
    // Stopped first, so that the timer cannot end a film that was skipped.
    endCheck.Stop();
    if (!bPlayend) {
        ani->Play(film, 1);
        return EndFilm();
    }
    if (ClaimTouch()) PopupMgr::Inst->HideStarPopup();
}

} // namespace Common::Popup
