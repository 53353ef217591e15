/*
 * Switches the lobby between the overview, a single room and photo mode. Each change records the
 * mode in GLOBAL::LobbyMode, shows or hides groups of buttons and has scHousingMgr move the view.
 * Enabling the screen starts SetUp, which brings the house into its main view and then decides on
 * tutorial, terms and bonus. The touch handlers first test flags shared through GLOBAL and drop
 * the tap while a popup is up. The layout must have filled in the object references before any of
 * this runs.
 */
#include "housing/lobby/lobby_screen.h"

#include "framework/framework.h"
#include "framework/time/time_manager.h"
#include "housing/lobby/badges.h"
#include "housing/rules/house_plan.h"
#include "housing/world/housing_manager.h"
#include "services/consent/terms.h"
#include "services/services.h"

namespace Common::NewLobby {

using namespace housing;
using DEFINE::LOBBY_MODE;
using DEFINE::POPUP;

namespace {

constexpr int lastDailyBonus = 6;
constexpr int lowCoins = 500;
constexpr int newThingsForBadge = 10;

// Indices 0 to 6 have a bonus. From 7 on this is false even when the time for a reward has come.
bool IsDailyBonusDue() {
    return GLOBAL::DailyBonusIndex <= lastDailyBonus && QF::Manager::TimeMgr::CanRewardBeenGiven();
}

// The stricter of two gates. Handlers that must also work during the tutorial, such as TouchEdit
// and OpenWardrobe, test bPopupShow alone.
bool IsBusyOrLearning() {
    return GLOBAL::bPopupShow || GLOBAL::bNewTuto;
}

} // namespace

void scLobby::Awake() {
    Inst = this;
    SceneHandler::lobbyReturning.Connect(*this, &scLobby::ResetScene);
}

void scLobby::Start() {
    if (GLOBAL::bNewTuto && GLOBAL::iNewTutoIdx >= 6 && GLOBAL::iNewTutoIdx <= 16)
        scHousingMgr::Inst->IntoEditOneRoom(0);
}

void scLobby::OnEnable() {
    SoundMgr::BGM(SOUND::BGM_LOBBY);
    GLOBAL::LobbyMode = LOBBY_MODE::THEME_EDIT;
    SetBalances();
    StartRoutine(SetUp());
}

engine::Routine scLobby::SetUp() {
    co_await engine::Seconds(0.01f);
    scHousingMgr::Inst->IntoMainLobbyMode(true);
    IntoEditMode();
    // Must come after IntoEditMode, which hides this button.
    Show(*gDailyBtn, IsDailyBonusDue());
    Show(*gBottomMainBtns, !GLOBAL::bNewTuto);
    if (!GLOBAL::bNewTuto) {
        // Comes after the button has been shown, because opening the bonus hides it again.
        OfferTermsAndBonus();
    } else if (GLOBAL::iNewTutoIdx == 6 || GLOBAL::iNewTutoIdx == 14) {
        scHousingMgr::Inst->IntoEditOneRoom(0); // Back from a game, with the coins for the next piece.
    }
    StartRoutine(CheckCoin());
    CheckCollectionCoroutine();
}

void scLobby::OfferTermsAndBonus() {
    if (!Orvane::Manager::Get<ITermsManager>()->IsCheckedTerms()) PopupMgr::Inst->ShowPopup(POPUP::POPUP_TERMS);
    // The popup opens by itself only when an advertisement is ready. The daily button does not
    // depend on that.
    if (QF::Manager::TimeMgr::CanRewardBeenGiven() && scAdvertisementMgr::Inst->IsAdReady(AdEventType::CommonReward))
        ShowDailyReward();
}

void scLobby::ShowDailyReward() {
    // With the bonuses used up no popup opens; the index merely counts on, from 7 to 8, and is
    // saved.
    if (GLOBAL::DailyBonusIndex > lastDailyBonus) {
        ++GLOBAL::DailyBonusIndex;
        return DataMgr::Inst->SaveDailyBonusIndex();
    }
    Hide(*gDailyBtn);
    PopupMgr::Inst->ShowPopup(POPUP::POPUP_DAILYBONUS);
}

engine::Routine scLobby::CheckCoin() {
    // Looks for the first time after ten seconds, then every ten until the coins fall below 500.
    // It ends there and never takes the badge away.
    do {
        co_await engine::Seconds(10);
    } while (GLOBAL::lCoin >= lowCoins);
    scAlarmMgr::Inst->SetCoin(true);
}

engine::Routine scLobby::CheckCollection() {
    co_await engine::Seconds(0.5f);
    // Sets the badge either way, so a count that has dropped to 9 also clears it.
    scAlarmMgr::Inst->SetCollection(GLOBAL::iShowCnt >= newThingsForBadge);
}

void scLobby::ResetScene() {
    CloseMenu();
    // Tested before IntoEditMode, which hides the very group that tells whether a room was open.
    if (!IsShown(*gBottomRoomBtns)) return;
    scHousingMgr::Inst->IntoEditRoomsImmediate();
    IntoEditMode();
    scHousingMgr::Inst->ReturnToLobbyModeImmediate();
}

void scLobby::ReturnMainLobby() {
    GLOBAL::LobbyMode = LOBBY_MODE::THEME_EDIT;
    Show(*gTopBtns);
    // Callers that also use IntoEditMode must call it first, or it would hide this button again.
    Show(*gDailyBtn, IsDailyBonusDue());
    Show(*gBottomMainBtns, !GLOBAL::bNewTuto);
    Hide(*gBottomPhotoBtns);
    scHousingMgr::Inst->IntoMainLobbyMode(false);
}

// Only hides things. Bringing the overview's buttons back is up to the caller.
void scLobby::IntoEditMode() {
    GLOBAL::LobbyMode = LOBBY_MODE::THEME_EDIT;
    Hide(*gDailyBtn);
    Hide(*gBottomRoomBtns);
}

void scLobby::IntoEditRoomMode() {
    GLOBAL::LobbyMode = LOBBY_MODE::ROOM_EDIT;
    CloseMenu();
    Hide(*gBottomMainBtns);
    Show(*gBottomRoomBtns);
    scHousingMgr::Inst->NaviControl(false, false);
}

void scLobby::IntoViewRoomMode() {
    GLOBAL::LobbyMode = LOBBY_MODE::PHOTO_MODE;
}

void scLobby::IntoPhotomode() {
    GLOBAL::LobbyMode = LOBBY_MODE::PHOTO_MODE;
    Hide(*gTopBtns);
    Hide(*gBottomMainBtns);
    Show(*gBottomPhotoBtns);
    scHousingMgr::Inst->IntoPhotoMode();
}

void scLobby::OnLeave() {
    GLOBAL::bEditEnter = false;
    // Otherwise a variant that is only being tried could be saved from another screen.
    scHousingMgr::Inst->HideUnlock();
}

void scLobby::CloseMenu() {
    // Lets callers close the menu without asking first, and without a sound when nothing was open.
    if (!sideMenu.IsOpen()) return;
    SoundMgr::SFX(SOUND::SFX_POPUP1);
    sideMenu.SetOpen(false);
}

void scLobby::TouchSideBtn() {
    if (IsBusyOrLearning()) return;
    // Chosen before the base class acts on the tap, while IsOpen still tells the old state.
    SoundMgr::SFX(sideMenu.IsOpen() ? SOUND::SFX_POPUP1 : SOUND::SFX_POPUP0);
    TopBarScreen::TouchSideBtn();
}

void scLobby::TouchCashShop() {
    if (IsBusyOrLearning()) return;
    SoundMgr::CLICK();
    CloseMenu();
    TopBarScreen::TouchCashShop();
}

// Leads to the collection, despite its name; the shop is TouchCashShop.
void scLobby::TouchShop() {
    if (IsBusyOrLearning()) return;
    SoundMgr::CLICK();
    TouchCollection();
}

void scLobby::TouchDailyBonus() {
    if (GLOBAL::bPopupShow) return;
    ShowDailyReward();
    SoundMgr::CLICK();
}

void scLobby::TouchCoinNoti() {
    if (!GLOBAL::bPopupShow) SoundMgr::CLICK();
}

void scLobby::TouchGame() {
    if (IsBusyOrLearning()) return;
    CloseMenu();
    PopupMgr::Inst->ShowPopup(POPUP::POPUP_GAME_NEW);
}

void scLobby::TouchEdit() {
    if (GLOBAL::bPopupShow) return;
    SoundMgr::CLICK();
    CloseMenu();
    scHousingMgr::Inst->IntoEditRooms();
    IntoEditMode();
}

void scLobby::TouchCamera() {
    // A page on its way may be a closed one, which is not to be photographed.
    if (IsBusyOrLearning() || scHousingMgr::Inst->bPageMove) return;
    SoundMgr::CLICK();
    CloseMenu();
    IntoPhotomode();
}

void scLobby::OpenWardrobe(int tab) {
    if (GLOBAL::bPopupShow) return;
    // OpenWardrobe takes no argument, so the tab is left in GLOBAL beforehand.
    GLOBAL::iPetPopupType = tab;
    scHousingMgr::Inst->OpenWardrobe();
}

void scLobby::TouchReturnEditTheme() {
    // IntroduceAnimal is asked only when the buttons are free. If it returns true, the tap is used
    // up and the room stays open.
    if (IsBusyOrLearning() || scHousingMgr::Inst->IntroduceAnimal()) return;
    GLOBAL::bEditEnter = false;
    SoundMgr::CLICK();
    scHousingMgr::Inst->IntoEditRooms();
    GLOBAL::bPopupShow = true; // The buttons rest while the view returns; the overview reopens the gate.
    IntoEditMode();
    ReturnMainLobby();
}

void scLobby::ChangeBigPage(int bigPage) {
    if (IsBusyOrLearning() || GLOBAL::iRoomPageBig == bigPage) return;
    GLOBAL::iRoomPageBig = bigPage;
    GLOBAL::iRoomPage = 0;
    scHousingMgr::Inst->ChangePage();
    // A bar still filling from the last change is stopped, or two routines would advance the same
    // fillAmount.
    loading.Stop();
    loading = Schedule(FillLoadingBar());
    scHousingMgr::Inst->RememberOpenPage();
}

engine::Routine scLobby::FillLoadingBar() {
    Show(*gLoading);
    // Advances by a hundredth each frame, about 100 frames or 1.7 seconds at 60 a second, and does
    // not measure real progress. If it is stopped halfway the bar stays visible, and the next run
    // starts it from 0 and hides it at the end.
    for (imgLoading->fillAmount = 0; imgLoading->fillAmount < 1; imgLoading->fillAmount += 0.01f)
        co_await engine::NextFrame();
    Hide(*gLoading);
}

} // namespace Common::NewLobby
