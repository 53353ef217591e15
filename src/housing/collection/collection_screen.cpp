/*
 * Runs the collection screen, from filling the cards on entry to clearing the "new" marks on
 * leaving. Each time the screen is enabled the totals are worked out afresh and one tab is opened;
 * a tab's cards are filled when it is first shown during that visit. A touched card opens a popup
 * chosen by what the player owns, with the theme passed through a global.
 */
#include "housing/collection/collection_screen.h"

#include "engine/text/localization.h"
#include "framework/framework.h"
#include "housing/lobby/badges.h"
#include "housing/rules/house_plan.h"

namespace Common::Collection {

using namespace housing;
using DEFINE::POPUP;
using enum scCollectionSlot::Type;

void scCollectionMgr::Init() {
    CalculateCollection();
    SetBalances();
    PaintWall();
    // Has to come before TouchTabBtn below, which would otherwise take the cards of the last visit
    // as still current.
    bInitFurniture = bInitAnimal = false;
    const int tab = GLOBAL::iCollectionType != 0 ? animal : furniture;
    // A tab is marked only when it is not the one being opened and at least one of its themes is
    // new.
    Show(*gNoti[furniture], tab != furniture && std::ranges::count(GLOBAL::bCollectionRoomShow, true) > 0);
    Show(*gNoti[animal], tab != animal && std::ranges::count(GLOBAL::bCollectionAnimalShow, true) > 0);
    TouchTabBtn(tab);
}

void scCollectionMgr::CalculateCollection() {
    // Animals themselves are not counted here, only pieces, accessories and motions. Both counts
    // are floats, so the share below is a true fraction: 30 of 120 gives 0.25, shown as 25
    // percent.
    constexpr float fTotalCnt = DEFINE::MAX_THEME * (piecesPerRoom + extrasPerAnimal);
    const float fTotalHaveCnt = GLOBAL::iHaveFurnitureCnt + GLOBAL::iHaveAnimalAccCnt + GLOBAL::iHaveAnimalMotionCnt;
    const float share = fTotalHaveCnt / fTotalCnt;
    tCount->SetText(fmt::format("{}/{}", fTotalHaveCnt, fTotalCnt));
    tPercent->SetText(Utils::formatPecent(share * 100) + " % " + engine::Localize("Common_Comp"));
    imgProgress->fillAmount = share;
}

void scCollectionMgr::SetTotals() {
    tFurnitureCount->SetText(fmt::format("{}/{}", GLOBAL::iHaveFurnitureCnt, DEFINE::MAX_THEME * piecesPerRoom));
    tAnimalCount->SetText(fmt::format("{}/{}", GLOBAL::iHaveAnimalCnt, DEFINE::MAX_THEME));
}

void scCollectionMgr::SetFurnitureCnt() {
    SetTotals();
    // Renews only the counts. Names, pictures and locks stay as the last SetSlot left them.
    for (const auto& slot : gFurnitureSlots) slot->SetCnt();
}

void scCollectionMgr::SetAnimalCnt() {
    SetTotals();
    for (const auto& slot : gAnimalSlots) slot->SetCnt();
}

void scCollectionMgr::TouchTabBtn(int index) {
    iShowSlotType = index == 0 ? furniture : animal;
    for (const int tab : {furniture, animal}) {
        gList[tab]->SetActive(tab == iShowSlotType);
        gBtns[2 * tab]->SetActive(tab != iShowSlotType);
        gBtns[2 * tab + 1]->SetActive(tab == iShowSlotType);
    }
    SetTotals();
    // The exchange marks the tab as filled and answers whether it already was, so going back and
    // forth between tabs fills each list once a visit.
    if (std::exchange(iShowSlotType == animal ? bInitAnimal : bInitFurniture, true)) return;
    const Slots& slots = iShowSlotType == animal ? gAnimalSlots : gFurnitureSlots;
    for (int theme = 0; slots.Has(theme); ++theme) slots[theme]->SetSlot(theme, true);
}

void scCollectionMgr::TouchSlot(int index) {
    iShowSlotType == animal ? OpenAnimal(index) : OpenFurniture(index);
}

void scCollectionMgr::OpenFurniture(int theme) {
    GLOBAL::iSelectedTheme = theme;
    // A room without a single piece gets the question popup and keeps its mark.
    if (GLOBAL::iFurnitureCnt[theme] == 0) return PopupMgr::Inst->ShowPopup(POPUP::POPUP_QUESTION);
    PopupMgr::Inst->ShowPopup(POPUP::POPUP_FURNITURE);
    gFurnitureSlots[theme]->SetSlotNoti();
    GLOBAL::bCollectionRoomShow[theme] = false;
    DataMgr::Inst->SaveNoti();
}

void scCollectionMgr::OpenAnimal(int theme) {
    scCollectionSlot& slot = *gAnimalSlots[theme];
    // The slot's state dates from its last SetSlot. A veiled animal leads to the theme's
    // information, an undiscovered one to the question popup, and neither clears a mark.
    if (slot.GetType() != scCollectionSlot::owned) {
        GLOBAL::iSelectCollectionIdx = theme;
        return PopupMgr::Inst->ShowPopup(slot.bBtnTouchAble() ? POPUP::POPUP_THEMEINFO : POPUP::POPUP_QUESTION);
    }
    GLOBAL::bCollectionAnimalShow[theme] = false;
    slot.SetSlotNoti();
    DataMgr::Inst->SaveNoti();
    GLOBAL::iSelectedTheme = theme;
    PopupMgr::Inst->ShowPopup(POPUP::POPUP_ANIMAL);
}

// Everything has now been seen.
void scCollectionMgr::SetInit() {
    // Reached through OnLeave, so marks of cards that were not touched are cleared as well.
    GLOBAL::bCollectionRoomShow.fill(false);
    GLOBAL::bCollectionAnimalShow.fill(false);
    GLOBAL::iShowCnt = 0;
    scAlarmMgr::Inst->SetCollection(false);
    DataMgr::Inst->SaveNoti();
}

} // namespace Common::Collection
