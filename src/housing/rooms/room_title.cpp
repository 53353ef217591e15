/*
 * Fills in the title board from a theme's furniture count, and opens the catalogue for the theme
 * it last showed.
 */
#include "housing/rooms/room_title.h"

#include "engine/text/localization.h"
#include "framework/framework.h"
#include "housing/rules/house_plan.h"
#include "housing/world/housing_manager.h"

namespace Common::NewLobby {

void scRoomTitle::SetTitle(int theme) {
    iNum = theme;
    const int count = GLOBAL::iFurnitureCnt[theme];
    // Twelve of 30 pieces give 0.4, so the bar fills to 0.4 and the percentage text is made from
    // 40.
    const float fPecent = static_cast<float>(count) / housing::piecesPerRoom;
    tTitle->SetText(engine::Localize(DEFINE::THEME_NAME[theme]));
    tNo->SetText(fmt::format("{} / {}", count, housing::piecesPerRoom));
    tPecent->SetText(Utils::formatPecent(fPecent * 100) + "%");
    imgProgress->fillAmount = fPecent;
    gRight->SetActive(fPecent < 1);
    gPerfect->SetActive(fPecent >= 1);
}

void scRoomTitle::TouchCollectionPopup() {
    if (GLOBAL::bPopupShow) return;
    GLOBAL::iSelectedTheme = iNum;
    scHousingMgr::Inst->HideUnlock();
    PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_FURNITURE);
}

} // namespace Common::NewLobby
