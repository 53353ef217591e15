/*
 * Fills the rows of the game list and starts a game's next level from them. On each show
 * PopupGameNew gives every row its position, which the row keeps and turns into a game through
 * DEFINE::GameTypeOrder when touched. Stars decide whether a game is open.
 */
#include "popups/game_list/game_list.h"

#include <fmt/core.h>

#include "framework/framework.h"
#include "framework/popup/input_gate.h"
#include "popups/games/game_table.h"

namespace Common::Popup {

void PopupGameNewListItem::Initialize(int order) {
    _order = order;
    const DEFINE::GAMETYPE game = DEFINE::GameTypeOrder[order];
    const int cleared = GLOBAL::iGameLevel[game], levels = DEFINE::MAX_LEVEL[game];
    const bool open = GLOBAL::iNewStar >= DEFINE::GAME_UNLOCK_LEVEL[game];
    _level->SetText(fmt::format("{}/{}", cleared, levels));
    _progress->fillAmount = static_cast<float>(cleared) / levels;
    _requiredStarText->SetText(std::to_string(DEFINE::GAME_UNLOCK_LEVEL[game]));
    _unlockedUI->SetActive(open);
    _lockedUI->SetActive(!open);
    // Tests and sets the flag in one step, so the unlock effect plays once. A locked game returns
    // before the exchange and keeps its flag for the day it opens.
    if (!open || std::exchange(GLOBAL::bGameOpenedShow[order], true)) return;
    _unlockEffect->SetActive(true);
    SoundMgr::SFX("unlock");
    DataMgr::Inst->SaveGameOpendShow();
}

void PopupGameNewListItem::TouchGoLevel() {
    if (!ClaimTouch()) return;
    const DEFINE::GAMETYPE game = GLOBAL::gameType = DEFINE::GameTypeOrder[_order];
    PopupMgr::Inst->HidePopup();
    // The count of cleared levels is also the index of the next one, so at the maximum there is
    // none left to enter.
    if (GLOBAL::iGameLevel[game] >= DEFINE::MAX_LEVEL[game]) {
        return PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_NOTIFICATION);
    }
    EnterLevel(RowOf(game), GLOBAL::iGameLevel[game]);
}

void PopupGameNewListItem::TouchLock() {
    SoundMgr::CLICK();
    PopupMgr::Inst->bAlready = true;
    PopupMgr::Inst->HidePopup();
    PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUPSTAR);
}

void PopupGameNew::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    for (int order = 0; order < std::ssize(_gameListItems); ++order) _gameListItems[order]->Initialize(order);
}

} // namespace Common::Popup
