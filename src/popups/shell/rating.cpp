/*
 * Runs the rating popup: touching a star lights the row up to it, and submitting either closes the
 * popup or opens the store page.
 */
#include "popups/shell/rating.h"

#include "engine/storage/store.h"
#include "framework/framework.h"
#include "global/links.h"
#include "platform/programs.h"

namespace Common::Popup {

void PopupRating::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    // Recorded on showing, so leaving without an answer counts too.
    GLOBAL::bRate = true;
    engine::Saves().Save("bRate", true);
}

void PopupRating::TouchStar(int star) {
    iStarCnt = star;
    for (int i = 0; i < starCount; ++i) gStar[i]->SetActive(i <= star);
    SoundMgr::SFX(SOUND::BALL_HIT_TO_STAR_CHAIN[star]);
}

void PopupRating::TouchSubmit() {
    // Stars 0 to 3 just close. Star 4 goes on to the store, and so does the untouched value 5.
    if (iStarCnt < starCount - 1) return TouchClose();
    SoundMgr::CLICK();
    platform::OpenLink(URLs::STORE_LINK.Address());
}

} // namespace Common::Popup
