/*
 * Plays the notices for new rooms, games and pages, and opens the next page when one is complete.
 * Each sequence is a routine that shows its slide, waits slideSeconds and then takes the step that
 * has to follow the slide. GetNewGame also leaves isNewGameUnlocked set, which a later
 * AnnounceNews turns into a badge.
 */
#include "framework/framework.h"
#include "framework/routines/coroutine_manager.h"
#include "housing/lobby/badges.h"
#include "housing/lobby/lobby_screen.h"
#include "housing/rooms/room_slot.h"
#include "housing/rules/house_plan.h"
#include "housing/rules/ledger.h"
#include "housing/world/effects.h"
#include "housing/world/housing_manager.h"

namespace Common::NewLobby {

using namespace housing;
using DEFINE::POPUP;

namespace {

constexpr float slideSeconds = 1;

// The notice may be destroyed during the wait, which is why it is held as a Ref and tested again
// before hiding.
engine::Routine HideAfter(engine::Ref<engine::Object> notice, float seconds) {
    co_await engine::Seconds(seconds);
    if (notice) Hide(*notice);
}

engine::Routine GetNewHouse(engine::Object& badge) {
    return HideAfter(badge, 30);
}

engine::Routine GetNewGame2(engine::Object& badge) {
    return HideAfter(badge, 2);
}

// Releases a popup gate that was closed with no popup open.
engine::Routine CheckPopup() {
    co_await engine::Seconds(0.1f);
    if (PopupMgr::Inst && !PopupMgr::Inst->IsPopupShowing()) GLOBAL::bPopupShow = false;
}

} // namespace

// These routines run on the shared host, so that they finish even when the screen is left.
void scHousingMgr::AnnounceNews() {
    auto& host = *Orvane::Util::CoroutineManager::Instance();
    host.Coroutine(CheckPopup());
    // Reading the flag also clears it, so one piece of news raises its badge once.
    if (std::exchange(GLOBAL::bNewHouse, false)) {
        Show(*gNotiNewHouse);
        host.Coroutine(GetNewHouse(*gNotiNewHouse));
    }
    if (std::exchange(isNewGameUnlocked, false)) {
        Show(*gNotiNewGame);
        host.Coroutine(GetNewGame2(*gNotiNewGame));
    }
}

void scHousingMgr::ShowSlide(engine::Object& slide) {
    Show(slide);
    StartRoutine(HideAfter(slide, slideSeconds));
}

void scHousingMgr::MakeTheme(int idx) {
    Themes[idx]->MakeThemeFirst();
    StartRoutine(GetNewRoom());
}

engine::Routine scHousingMgr::GetNewRoom() {
    Eff::scEffMgr::Inst->UnlockRoom();
    ShowSlide(*gSlide_Open);
    // ShowSlide hides the slide in a routine of its own; this wait of equal length holds the count
    // and the collection check back until then.
    co_await engine::Seconds(slideSeconds);
    ++GLOBAL::iShowCnt;
    scLobby::Inst->CheckCollectionCoroutine();
}

void scHousingMgr::CheckOpenGame() {
    const bool opened = RecordOpenedGames();
    scAlarmMgr::Inst->SetPlay(opened);
    if (opened) StartRoutine(GetNewGame());
}

engine::Routine scHousingMgr::GetNewGame() {
    isNewGameUnlocked = true;
    SoundMgr::SFX(SOUND::Popup_GetTheme);
    Show(*gSlide_NewGameOpen);
    co_await engine::Seconds(slideSeconds);
    Hide(*gSlide_NewGameOpen);
}

void scHousingMgr::CompleteRoom(int theme) {
    // The page is worked out now, so turning pages during the slide does not change which one is
    // checked.
    StartRoutine(CompletedRoom(PageOf(theme)));
}

engine::Routine scHousingMgr::CompletedRoom(int page) {
    Show(*btnAnimal);
    SoundMgr::SFX(SOUND::SFX_CLEAR);
    ShowSlide(*gSlide_Comp);
    co_await engine::Seconds(slideSeconds);
    // Pages beyond the first big page open nothing after them, and an unfinished page ends here
    // with the slide alone.
    if (page >= pagesInFirstBigPage || !IsPageComplete(page)) co_return;
    OpenPageAfter(page);
    PopupMgr::Inst->ShowPopup(POPUP::POPUP_HOUSE_OPEN);
}

// Not saved: loading works it out from the completed rooms.
void scHousingMgr::OpenPageAfter(int page) {
    // Repeated calls are harmless: a page that is already open returns before anything is redrawn.
    if (GLOBAL::bRoomPageOpened[page + 1] || !IsPageComplete(page)) return;
    GLOBAL::bRoomPageOpened[page + 1] = true;
    ShowOpenPages();
}

bool scHousingMgr::IntroduceAnimal() {
    // The result tells the caller whether a popup was requested; the flag is used up by asking.
    if (!std::exchange(GLOBAL::bShowAnimal, false)) return false;
    PopupMgr::Inst->ShowPopup(POPUP::POPUP_GETANIMAL);
    return true;
}

} // namespace Common::NewLobby
