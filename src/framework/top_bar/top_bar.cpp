/*
 * Opens the popups of the home, retry and settings buttons through one shared guard, and switches
 * the look of the current game.
 */
#include "framework/top_bar/top_bar.h"

#include "framework/framework.h"
#include "framework/popup/input_gate.h"

namespace {

// The touch is claimed last, so a press refused during the tutorial or after the game's end claims
// nothing.
void Open(DEFINE::POPUP id, std::any data) {
    if (!GLOBAL::bNewTuto && !scGlobal::bGameEnd && ClaimTouch()) PopupMgr::Inst->ShowPopup(id, std::move(data));
}

} // namespace

void scSkinBtn::ChangeSkin() {
    constexpr const char* games[] = {"Fmp", "Px", "Qz"}; // The first three game types; the others have one look.
    const int game = static_cast<int>(GLOBAL::gameType);
    if (game < 0 || game >= std::ssize(games)) return;
    // For the first game the art is Icn_Game_Fmp while the flag is set and Icn_Game_Fmp_Skin00
    // while it is not.
    img->SetArt(std::string("GameIcon/Icn_Game_") + games[game] + (GLOBAL::bCute[game] ? "" : "_Skin00"));
}

void GameUIMgr::ResetCamera() {
    if (!uiCamera) return;
    uiCamera->SetActive(false);
    uiCamera->SetActive(true);
}

void GameUIMgr::TouchHome(std::any data) {
    Open(DEFINE::POPUP::SLIDE_QUITTHEGAME, std::move(data));
}

void GameUIMgr::TouchRetry(std::any data) {
    Open(DEFINE::POPUP::SLIDE_RETRY, std::move(data));
}

void GameUIMgr::TouchSetup() {
    Open(DEFINE::POPUP::POPUP_CONFIG, {});
}

void GameUIMgr::TouchChangeSkin() {
    // The flag is flipped and saved before the signal, so listeners already read the new look.
    GLOBAL::bCute[GLOBAL::gameType] = !GLOBAL::bCute[GLOBAL::gameType];
    GLOBAL::bChangeSkin = true;
    DataMgr::Inst->SaveSkin();
    skinChanged.Emit();
    skinbtn->ChangeSkin();
}
