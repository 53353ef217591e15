/*
 * Turns the pages of the housing screen and swaps rooms between slots. A swipe leans the page
 * after the finger and, if it is long enough, becomes a TurnPage call. That changes iRoomPage and
 * calls Gopage, which scrolls gEditThemes to the page's offset; bPageMove stays true until
 * Gopageend, and swipes are refused meanwhile. ChangePage ends in the same scroll after it has
 * refilled the slots for another big page. SwitchRooms needs two calls for one swap.
 */
#include "engine/render/view.h"
#include "engine/tween/tween.h"
#include "framework/framework.h"
#include "housing/common/reveal.h"
#include "housing/lobby/lobby_screen.h"
#include "housing/rooms/room_slot.h"
#include "housing/rules/house_plan.h"
#include "housing/world/effects.h"
#include "housing/world/housing_manager.h"
#include "housing/world/page_placement.h"

namespace Common::NewLobby {

using namespace housing;
using DEFINE::POPUP;

namespace {

constexpr float shortestSwipe = 100; // Stage units.
constexpr float scrollSeconds = 0.5f;

// How far the page leans after a finger that has travelled that far; it never leans further than this.
constexpr float furthestLean = 120;
// The page starts at half the finger's pace and slows towards the limit: a travel of 100 moves it
// about 47 units, one of 240 about 91.
float Lean(float travel) {
    return furthestLean * glm::tanh(travel / (2 * furthestLean));
}

} // namespace

// Pages lie side by side to the right, so their parent moves left: on a canvas 765 wide, page 2
// needs an offset of -1530.
float scHousingMgr::PageOffset() const {
    return -GetScrollSizeForTheme() * GLOBAL::iRoomPage;
}

bool scHousingMgr::TakesSwipes() const {
    return bInit && !bPageMove && !GLOBAL::bNewTuto && !GLOBAL::bPopupShow &&
           GLOBAL::LobbyMode == DEFINE::LOBBY_MODE::THEME_EDIT;
}

void scHousingMgr::On_SwipeStart(const engine::Finger&) {
    swiping = TakesSwipes();
    // A page still sliding back from the last swipe would otherwise go on writing the position
    // that the finger now sets.
    if (swiping) engine::KillTweens(*gEditThemes);
}

void scHousingMgr::On_Swipe(const engine::Finger& finger) {
    if (swiping && !bPageMove) gEditThemes->position.x = PageOffset() + Lean(finger.Travel().x);
}

void scHousingMgr::On_SwipeEnd(const engine::Finger& finger) {
    if (!std::exchange(swiping, false)) return;
    const float travel = finger.Travel().x;
    if (TakesSwipes() && glm::abs(travel) > shortestSwipe) TurnPage(travel < 0 ? 1 : -1);
    // A successful turn has set bPageMove and started its own scroll by now. After a short swipe,
    // or one that met a popup at the last page, the page still leans and has to slide back.
    if (!bPageMove) engine::TweenMoveX(*gEditThemes, PageOffset(), 0.2f);
}

void scHousingMgr::TurnPage(int step) {
    const int page = GLOBAL::iRoomPage + step;
    if (page < 0) return scLobby::Inst->TouchPrePage();
    // ROOM_PAGE_COUNT acts as the highest page index here, so a page equal to it is still
    // accepted.
    if (page > DEFINE::ROOM_PAGE_COUNT[GLOBAL::iRoomPageBig]) {
        if (GLOBAL::iRoomPageBig == 0) return scLobby::Inst->TouchNextPage();
        return PopupMgr::Inst->ShowPopup(POPUP::POPUP_NOTIFICATION);
    }
    GLOBAL::iRoomPage = page;
    if (step > 0) Hide(*gNotiNewHouse);
    Gopage();
}

void scHousingMgr::Gopage() {
    if (!bInitPage[CurrentPage()]) BuildPage(CurrentPage(), false);
    bPageMove = true;
    Show(*gCamera, GLOBAL::bRoomPageOpened[CurrentPage()]); // At once, rather than once the page is there.
    SoundMgr::SFX("whoosh");
    engine::KillTweens(*gEditThemes);
    engine::TweenMoveX(*gEditThemes, PageOffset(), scrollSeconds).OwnedBy(*this).OnComplete([this] { Gopageend(); });
}

void scHousingMgr::Gopageend() {
    bPageMove = false;
    SetNevi();
    RememberOpenPage();
}

void scHousingMgr::RememberOpenPage() {
    if (GLOBAL::bRoomPageOpened[CurrentPage()]) DataMgr::Inst->RoomPageSave();
}

void scHousingMgr::ChangePage() {
    // The caller has already switched iRoomPageBig, so its new value tells the direction. Going
    // back lands on the last page of the first big page.
    const bool onward = GLOBAL::iRoomPageBig != 0;
    if (onward) Hide(*gNotiNewHouse);
    if (!onward) GLOBAL::iRoomPage = DEFINE::ROOM_PAGE_COUNT[0];
    SetBG();
    for (const int slot : SlotsOfCurrentBigPage()) Themes[slot]->InitRoom(GLOBAL::iRoomType[slot], slot, true);
    ShowOpenPages();
    // The new page comes in from the side that it lies on.
    gEditThemes->position.x = PageOffset() + (onward ? 1 : -1) * GetScrollSizeForTheme();
    Gopage();
    SetNevi();
}

void scHousingMgr::SetNevi() {
    const bool firstBigPage = GLOBAL::iRoomPageBig == 0;
    Show(*gNaniAll, firstBigPage);
    for (int page = 0; gNavi.Has(page); ++page) Show(*gNavi[page], page == GLOBAL::iRoomPage);
    NaviControl(!firstBigPage, firstBigPage && GLOBAL::iRoomPage == DEFINE::ROOM_PAGE_COUNT[0]);
    Show(*gCamera, GLOBAL::bRoomPageOpened[CurrentPage()]);
}

void scHousingMgr::NaviControl(bool back, bool onward) {
    Show(*gNaviBtns[0], back);
    Show(*gNaviBtns[1], onward);
}

void scHousingMgr::TouchThemeLock() {
    if (!GLOBAL::bPopupShow && !bPageMove) PopupMgr::Inst->ShowPopup(POPUP::POPUP_ROOM_NOTI);
}

// A first pick outlasts the mode.
void scHousingMgr::TouchSwitchMode() {
    if (GLOBAL::bPopupShow) return;
    SoundMgr::CLICK();
    bSwitchMode = !bSwitchMode;
    scLobby::Inst->sideMenu.SetOpen(false);
    for (const auto& slot : Themes) slot->SwitchMode(bSwitchMode);
    Show(*gSwitchBlocker, bSwitchMode);
    Show(*gSwitchBtn, bSwitchMode);
    Show(*gHomeBtn, !bSwitchMode);
    Show(*gPlayBtn, !bSwitchMode);
}

void scHousingMgr::SwitchRooms(int roomNum) {
    // The flag flips on both picks, so a refused swap also leaves it ready for a fresh first pick.
    // Picking one room twice counts as a swap with itself.
    bSwitchSelected = !bSwitchSelected;
    if (bSwitchSelected) {
        iSwitchRoom1 = roomNum;
        return;
    }
    const int a = iSwitchRoom1, b = roomNum;
    for (const int slot : {a, b}) Hide(*Themes[slot]->gSelected);
    // A page draws its new rooms from seven themes of its own, so no room may leave it.
    if (PageOf(a) != PageOf(b)) {
        SoundMgr::SFX("refuse");
        return ShowSlide(*gSlide_SwapRefused);
    }

    // Read before the swap, because afterwards Themes[b] is the other room.
    const engine::Vec2 secondPick = engine::StagePoint(*Themes[b]->object);
    // A slot's object, number and type share one index, so all three swap together, and before
    // SaveRoomData is called for either slot.
    std::swap(Themes[a], Themes[b]);
    std::swap(GLOBAL::iRoomNums[a], GLOBAL::iRoomNums[b]);
    std::swap(GLOBAL::iRoomType[a], GLOBAL::iRoomType[b]);
    for (const int slot : {a, b}) {
        Themes[slot]->SetSwitchPosition(slot);
        DataMgr::Inst->SaveRoomData(slot);
    }
    Eff::scEffMgr::Inst->MoveRoomEff(secondPick);
}

} // namespace Common::NewLobby
