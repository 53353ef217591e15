/*
 * Leads a player who is short of cash to the shop screen and one who is short of coins to the game
 * list. During the tutorial the play button advances the tutorial instead.
 */
#include "popups/shops/shortage_prompts.h"

#include "framework/framework.h"
#include "housing/tutorial/tutorial.h"

namespace Common::Popup {

void PopupNeedCredit::TouchGoShop() {
    if (TryClose()) SceneHandler::SetScene(DEFINE::SCENE::SHOP);
}

void PopupNeedcoin2::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    // Hidden to match TouchClose, which does nothing during the tutorial.
    gXbtn->SetActive(!GLOBAL::bNewTuto);
}

void PopupNeedcoin2::TouchPlay() {
    if (!GLOBAL::bTouch) return;
    if (GLOBAL::bNewTuto) return void(Tuto::AdvanceAt({5, 13, 17}));
    PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_GAME_NEW); // It waits for this one to close.
    TryClose();
}

void PopupNeedcoin2::TouchClose() {
    if (!GLOBAL::bNewTuto) TryClose();
}

} // namespace Common::Popup
