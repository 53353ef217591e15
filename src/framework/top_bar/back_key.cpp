#include "framework/top_bar/back_key.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "framework/framework.h"
#include "framework/popup/input_gate.h"

namespace QF::Manager {

using DEFINE::POPUP;

void BackKeyMgr::Update() {
    if (!engine::GetInput().BackPressed() || !PopupMgr::Inst) return;
    if (engine::Time::IsSuspended()) return; // The key belongs to whatever covers the game.
    if (GLOBAL::bPopupShow) {
        // The gate is also held with no popup up, by a game's own notice; then the id opened last is stale.
        const POPUP last = PopupMgr::Inst->IsPopupShowing() ? PopupMgr::Inst->curIdx : POPUP::NONE;
        if ((last == POPUP::POPUP_CONFIG || last == POPUP::POPUP_QUIT) && ClaimTouch()) PopupMgr::Inst->HidePopup();
    } else if (GLOBAL::bNewTuto || DEFINE::GameOn(GLOBAL::CurrentSceneIdx) == DEFINE::GAMETYPE::NONE) {
        PopupMgr::Inst->ShowPopup(POPUP::POPUP_QUIT);
    } else if (!scGlobal::bGameEnd && ClaimTouch()) {
        PopupMgr::Inst->ShowPopup(POPUP::SLIDE_QUITTHEGAME);
    }
}

} // namespace QF::Manager
