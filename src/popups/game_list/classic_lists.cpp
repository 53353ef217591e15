/*
 * Passes touches on a game list to its rows, for the first game types only, and pages through the
 * current game's levels. PopupLevel chooses a page and gives each button its level, which the
 * button then hides, locks or starts.
 */
#include "popups/game_list/classic_lists.h"

#include <algorithm>

#include "framework/framework.h"
#include "popups/games/game_table.h"

namespace Common::Popup {

void PopupGame::TouchGoLevel(DEFINE::GAMETYPE game) {
    if (game > DEFINE::GAMETYPE::Rondabel) return;
    _gameListItems[std::ranges::find(DEFINE::GameTypeOrder, game) - DEFINE::GameTypeOrder.begin()]->TouchGoLevel();
}

bool PopupLevelBtn::IsOpen() const {
    // With 3 levels cleared, indexes 0 to 3 are open, shown as 1 to 4.
    return levelIndex <= GLOBAL::iGameLevel[GLOBAL::gameType];
}

void PopupLevelBtn::SetLevel(int index) {
    levelIndex = index;
    object->SetActive(index < DEFINE::MAX_LEVEL[GLOBAL::gameType]);
    number->SetText(std::to_string(index + 1));
    lock->SetActive(!IsOpen());
}

void PopupLevelBtn::TouchGoLevel() {
    if (IsOpen() && ClosablePopup::TryClose()) EnterLevel(CurrentGame(), levelIndex);
}

void PopupLevel::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    ShowPage(GLOBAL::iGameLevel[GLOBAL::gameType] / levelsPerPage);
}

void PopupLevel::TouchPage(int step) {
    SoundMgr::CLICK();
    ShowPage(page + step);
}

void PopupLevel::ShowPage(int wanted) {
    // With 100 levels on 4 pages all cleared, 100 / 25 asks for page 4 and gets 3.
    page = std::clamp(wanted, 0, DEFINE::MAX_LEVEL_PAGE[GLOBAL::gameType] - 1);
    for (int index = page * levelsPerPage; const auto& button : buttons) button->SetLevel(index++);
}

} // namespace Common::Popup
