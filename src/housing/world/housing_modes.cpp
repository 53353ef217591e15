/*
 * Switches the mansion between the overview, one zoomed room and the photo mode. FocusRoom and
 * Unfocus are the two ends of a zoom: the first sets `zoomed` and hides the other rooms, the
 * second closes the tooltips and clears it, and the mode methods add the lobby's controls around
 * them. ShowOverview refreshes the slots of the current big page from the stored room types and
 * decides between rooms and padlocks. The animated and the immediate variants differ in whether
 * the room glides back, and the immediate ones skip the banner and the news.
 */
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "framework/framework.h"
#include "housing/common/reveal.h"
#include "housing/lobby/lobby_screen.h"
#include "housing/rooms/room.h"
#include "housing/rooms/room_slot.h"
#include "housing/rooms/room_title.h"
#include "housing/rules/house_plan.h"
#include "housing/world/housing_manager.h"
#include "housing/world/page_placement.h"
#include "housing/world/scenery.h"
#include "services/services.h"

namespace Common::NewLobby {

using namespace housing;

void scHousingMgr::Awake() {
    Inst = this;
    Show(*gLoading);
    ShowOpenPages();
    gEditThemes->position.x = PageOffset();
    SetBG();
    engine::GetInput().uiDetection = false;
}

void scHousingMgr::OnEnable() {
    engine::Input& input = engine::GetInput();
    input.swipeStart.Connect(*this, &scHousingMgr::On_SwipeStart);
    input.swipe.Connect(*this, &scHousingMgr::On_Swipe);
    input.swipeEnd.Connect(*this, &scHousingMgr::On_SwipeEnd);
    input.touchUp.Connect(*this, &scHousingMgr::On_SimpleTap);
    for (const ObjectRef& notice :
         {gNotiNewHouse, gNotiNewGame, gSlide_Comp, gSlide_Open, gSlide_NewGameOpen, gSlide_SwapRefused}) {
        notice->SetActive(false);
    }
    // The screen may have been left in the second before a completed page opens the next.
    for (int page = 0; page < pagesInFirstBigPage; ++page) OpenPageAfter(page);
}

void scHousingMgr::OnDisable() {
    engine::GetInput().DisconnectGestures(*this);
    // Once the gestures are disconnected no On_SwipeEnd arrives to end a swipe in progress.
    swiping = false;
}

scTheme& scHousingMgr::SelectedSlot() const {
    return *Themes[GLOBAL::iSelectedRoomNum];
}

// Shows the stored time of day, and leaves the next one stored.
void scHousingMgr::SetBG() {
    scenery->SetTimeOfDay(GLOBAL::iBgType);
    // The lights follow a second later, and SetLight then saves, so that routine has to run to its
    // end for the save to happen.
    StartRoutine(SetLight(GLOBAL::iBgType == Scenery::night));
}

engine::Routine scHousingMgr::SetLight(bool night) {
    co_await engine::Seconds(1);
    for (auto* light : object->GetAllInChildren<scNightLightController>(true)) light->SetLight(night);
    for (auto* light : object->GetAllInChildren<scSunLightController>(true)) light->SetLight(!night);
    DataMgr::Inst->SaveBg();
}

void scHousingMgr::BuildPage(int page, bool rebuild) {
    for (const int slot : SlotsOfPage(page)) Themes[slot]->InitRoom(GLOBAL::iRoomType[slot], slot, rebuild);
    bInitPage[page] = true;
}

engine::Routine scHousingMgr::InitRooms() {
    co_await engine::Seconds(1);
    for (int page = 0; page < DEFINE::ROOM_PAGE_MAX; ++page) {
        // The current page is left to ShowOverview; the others are built after a second's wait.
        if (page != CurrentPage()) BuildPage(page, false);
    }
}

void scHousingMgr::ShowOpenPages() {
    const bool firstBigPage = GLOBAL::iRoomPageBig == 0;
    gBgParent1->SetActive(firstBigPage);
    gBgParent4->SetActive(!firstBigPage);
    // Index k stands for page k + 1, since page 0 has no lock; rooms and cover are always
    // opposite.
    for (int k = 0; gLock.Has(k); ++k) {
        gRooms[k]->SetActive(GLOBAL::bRoomPageOpened[k + 1]);
        gLock[k]->SetActive(!GLOBAL::bRoomPageOpened[k + 1]);
    }
}

void scHousingMgr::ShowOverview(bool rebuild) {
    engine::GetInput().uiDetection = false;
    for (const int slot : SlotsOfCurrentBigPage()) {
        // Even with `rebuild` only the page in view is built anew; its neighbours in the big page
        // are passed false.
        Themes[slot]->InitRoom(GLOBAL::iRoomType[slot], slot, rebuild && PageOf(slot) == CurrentPage());
    }
    bInitPage[CurrentPage()] = bInit = true;
    ShowOpenPages();
    // While a page is sliding the scroll position belongs to that movement and is not reset.
    if (!bPageMove) gEditThemes->position.x = PageOffset();
    SetNevi();
}

void scHousingMgr::IntoEditRooms() {
    Unfocus(true);
    scAdvertisementMgr::Inst->ShowAd(AdEventType::CommonBanner);
    ShowOverview(false);
    AnnounceNews();
    Hide(*gLoading);
}

void scHousingMgr::IntoMainLobbyMode(bool bChange) {
    ShowPhotoChoice(false);
    Unfocus(true);
    // The rebuild is done here because IntoEditRooms asks ShowOverview for a plain refresh. Its
    // own Unfocus then finds no zoomed room and returns at once.
    if (bChange) ShowOverview(true);
    IntoEditRooms();
}

void scHousingMgr::IntoEditRoomsImmediate() {
    Unfocus(false);
    ShowOverview(false);
}

void scHousingMgr::IntoMainLobbyModeImmediate() {
    ShowPhotoChoice(false);
    IntoEditRoomsImmediate();
}

void scHousingMgr::ReturnToLobbyModeImmediate() {
    IntoMainLobbyModeImmediate();
    scLobby::Inst->ReturnMainLobby();
}

void scHousingMgr::ReturnToLobbyMode() {
    IntoMainLobbyMode(false);
    scLobby::Inst->ReturnMainLobby();
}

void scHousingMgr::TouchReturnLobby() {
    if (GLOBAL::bPopupShow) return;
    SoundMgr::CLICK();
    ReturnToLobbyMode();
}

void scHousingMgr::TouchBuyRoom() {
    if (!GLOBAL::bPopupShow) SoundMgr::CLICK();
}

void scHousingMgr::IntoEditOneRoom(int iSelected) {
    // A slot without a room cannot be entered; everything below relies on `room`.
    if (!Themes[iSelected]->room) return;
    scAdvertisementMgr::Inst->CloseBanner();
    // This sets both `zoomed` and the selected slot, which the lines after it use.
    FocusRoom(iSelected);
    zoomed->room->SetEditMode(true);
    scLobby::Inst->IntoEditRoomMode();
    SetThemeInfo();
    // Its animal is still to come if the room was left, or the app closed, right after the last purchase.
    GLOBAL::bShowAnimal = IsAnimalOwed(SelectedTheme());
    IntroduceAnimal();
}

void scHousingMgr::FocusRoom(int slot) {
    GLOBAL::iSelectedRoomNum = slot;
    zoomed = Themes[slot];
    // Taps on furniture are ignored until the zoom completes and SetTouch turns this on again.
    bTouchAble = false;
    engine::GetInput().uiDetection = true;
    // Only the current big page is on screen, so only its slots need hiding.
    for (const int other : SlotsOfCurrentBigPage()) Themes[other]->SetVisible(other == slot, false);
    Hide(*gExteriors[PageOf(slot)]);
    SoundMgr::SFX("whoosh");
    zoomed->ZoomIn(roomZoom / CanvasScale()).OwnedBy(*this).OnComplete([this] { SetTouch(); });
}

void scHousingMgr::Unfocus(bool animated) {
    // Makes it harmless to call when no room is zoomed, as the mode methods do.
    if (!zoomed) return;
    // The chooser works on the selected slot, which the furniture catalogue may have changed on another screen.
    GLOBAL::iSelectedRoomNum = zoomed->iRoomNum;
    SetHideSelectToolTip();
    SetHideToolTip();
    Hide(*gThemeSlot->object);
    Show(*gExteriors[PageOf(zoomed->iRoomNum)]);
    zoomed->BackToEditMode();
    zoomed->ZoomOut(animated);
    // Cleared only after the last use above; from here on On_SimpleTap ignores taps.
    zoomed = nullptr;
    GLOBAL::bShowAnimal = false;
}

void scHousingMgr::SetThemeInfo() {
    // The animal's button is offered only in a completed room.
    Show(*btnAnimal, GLOBAL::bRoomCompeled[SelectedTheme()]);
    Show(*gThemeSlot->object);
    gThemeSlot->SetTitle(SelectedTheme());
}

void scHousingMgr::IntoPhotoMode() {
    ShowPhotoChoice(false);
    for (const auto& slot : Themes) slot->SetPhotoMode();
}

void scHousingMgr::ShowPhotoChoice(bool choosing) {
    bPhotoSelect = choosing;
    Show(*gPhotoSelectBtn[0], !choosing);
    Show(*gPhotoSelectBtn[1], choosing);
    // The exchange of rooms uses the same blocker, so ending the photo choice must not take it
    // away while bSwitchMode is on.
    Show(*gSwitchBlocker, choosing || bSwitchMode);
    Show(*gPhotoHint, choosing);
    Show(*gPhotoHomeBtn, !choosing);
    Show(*gPhotoClickBtn, !choosing);
}

void scHousingMgr::TouchPhotoViewSelectMode() {
    if (GLOBAL::bPopupShow) return;
    SoundMgr::CLICK();
    // This flips bPhotoSelect, so the loop below already passes the new value to ViewMode.
    ShowPhotoChoice(!bPhotoSelect);
    Unfocus(true);
    for (const int slot : SlotsOfCurrentBigPage()) {
        // Brings back the rooms that FocusRoom hid when one was being viewed.
        Themes[slot]->SetVisible(true, false);
        Themes[slot]->ViewMode(bPhotoSelect);
    }
}

// bPhotoSelect is left unchanged. After a choice it is still true, so the next press of the choice
// button turns it off, zooms out and shows all the rooms again.
void scHousingMgr::IntoViewOneRoom(int iSelected) {
    Hide(*gSwitchBlocker);
    Hide(*gPhotoHint);
    Show(*gPhotoHomeBtn);
    Show(*gPhotoClickBtn);
    FocusRoom(iSelected);
    scLobby::Inst->IntoViewRoomMode();
}

} // namespace Common::NewLobby
