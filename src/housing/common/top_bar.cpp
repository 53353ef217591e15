/*
 * Drives the bar that several screens share: the balances, the folding side menu and the ways to
 * other scenes and popups. While a popup is open the touch handlers do nothing. Scene changes go
 * through LeaveFor, which lets the screen tidy up before the scene is replaced.
 */
#include "housing/common/top_bar.h"

#include "engine/tween/tween.h"
#include "framework/framework.h"
#include "services/services.h"

namespace housing {

using DEFINE::POPUP;
using DEFINE::SCENE;

void SideMenu::SetOpen(bool open) {
    if (open == bViewSideBtns) return;
    bViewSideBtns = open;
    // On opening, the parts have to be active before they move. On closing, they stay active until
    // the motion has ended.
    if (open) ShowParts(true);

    engine::KillTweens(*gSideBg);
    engine::TweenScale(*gSideBg, {1, open ? 1 : foldedScale, 1}, open ? 0.29f : 0.19f);
    engine::Tween last;
    for (std::size_t i = 0; i < gSideBtns.size(); ++i) {
        // The moves belong to the background, so the KillTweens above also stops them when the
        // menu is reversed halfway.
        last = engine::TweenMoveY(*gSideBtns[i], open ? fBtnPositionY[i] : fBtnPositionOriginY, open ? 0.3f : 0.2f)
                   .OwnedBy(*gSideBg);
    }
    // The buttons take 0.2 seconds to return and the background 0.19 to fold, so the end of the
    // last move comes after both.
    if (!open) last.OnComplete([this] { ShowParts(false); });
}

void SideMenu::ShowParts(bool open) const {
    gSideBtn->SetActive(!open);
    gSideBg->SetActive(open);
    gCloseBtn->SetActive(open);
    for (const auto& button : gSideBtns) button->SetActive(open);
}

void TopBarScreen::SetStar() {
    tStar->SetText(Utils::formatNumber2(GLOBAL::iNewStar));
}

void TopBarScreen::SetCoin() {
    tCoin->SetText(Utils::formatNumber2(GLOBAL::lCoin));
}

void TopBarScreen::SetCash() {
    tCash->SetText(Utils::formatNumber2(GLOBAL::lCash));
}

void TopBarScreen::SetBalances() {
    SetStar();
    SetCoin();
    SetCash();
}

void TopBarScreen::TouchSideBtn() {
    if (!GLOBAL::bPopupShow) sideMenu.SetOpen(!sideMenu.IsOpen());
}

void TopBarScreen::LeaveFor(SCENE scene) {
    // Checked before OnLeave, so a refused touch neither clears a screen's marks nor closes the
    // menu.
    if (GLOBAL::bPopupShow) return;
    OnLeave();
    sideMenu.SetOpen(false);
    SceneHandler::SetScene(scene);
    // Whoever is on the way to the shop is not interrupted.
    if (scene != SCENE::SHOP) InterstitialMgr::Inst->SceneChange();
}

void TopBarScreen::TouchCashShop() {
    LeaveFor(SCENE::SHOP);
}

void TopBarScreen::TouchLobby() {
    LeaveFor(SCENE::NEW_LOBBY);
}

void TopBarScreen::TouchCollection() {
    LeaveFor(SCENE::COLLECTION);
}

void TopBarScreen::TouchAchive() {
    LeaveFor(SCENE::ACHIEVEMENT);
}

void TopBarScreen::TouchConfig() {
    if (GLOBAL::bPopupShow) return;
    PopupMgr::Inst->ShowPopup(POPUP::POPUP_CONFIG);
    InterstitialMgr::Inst->SceneChange();
}

void TopBarScreen::TouchRanking() {
    if (!GLOBAL::bPopupShow) PopupMgr::Inst->ShowPopup(POPUP::POPUP_NOTIFICATION);
}

void TopBarScreen::TouchStar() {
    if (!GLOBAL::bPopupShow) PopupMgr::Inst->ShowPopup(POPUP::POPUPSTAR);
}

} // namespace housing
