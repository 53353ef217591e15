/*
 * Runs one place of the mansion: it builds the room for the theme that GLOBAL::iRoomNums gives the
 * slot, shows at most one button, and moves and scales the room for zooming and exchanges.
 * InitRoom sets the slot and its kind of button and builds the room if needed; TakePlace puts the
 * object in its page. A purchase is recorded first, and only a recorded one goes on to
 * ShowPurchase, which updates the room, the balances and the saved data. Touches pass TakeTouch
 * before they reach the manager or a popup.
 */
#include "housing/rooms/room_slot.h"

#include "engine/ui/button.h"
#include "framework/framework.h"
#include "housing/common/reveal.h"
#include "housing/lobby/lobby_screen.h"
#include "housing/rooms/room.h"
#include "housing/rules/house_plan.h"
#include "housing/rules/ledger.h"
#include "housing/tutorial/tutorial.h"
#include "housing/world/effects.h"
#include "housing/world/house_order.h"
#include "housing/world/housing_manager.h"

namespace Common::NewLobby {

using namespace housing;
using DEFINE::POPUP;

namespace {

engine::Vec3 PlaceOf(int slot) {
    // Places repeat on each page: with 4 rooms a page, slot 9 would stand at 9 % 4 = 1.
    return DEFINE::ROOM_POSITIONS[slot % DEFINE::ROOMS_PER_PAGE];
}

// While the pages scroll, the slots that pass by are no longer those of the current page.
bool TakeTouch() {
    if (GLOBAL::bPopupShow || scHousingMgr::Inst->bPageMove) return false;
    SoundMgr::CLICK();
    return true;
}

} // namespace

int scTheme::Theme() const {
    return GLOBAL::iRoomNums[iRoomNum];
}

void scTheme::InitRoom(THEME_EDIT type, int slot, bool bChangePage) {
    iType = type;
    iRoomNum = slot;
    Show(*gBody);
    // During the tutorial the other slots keep their number and body but get no button or room
    // here.
    if (GLOBAL::bNewTuto && slot != 0) return;
    tCoin->SetText(Utils::formatNumber2(GLOBAL::iOpenRoomCnt == 0 ? DEFINE::ROOM_PRICE[slot] : NextRoomPrice()));
    SwitchMode(scHousingMgr::Inst->bSwitchMode);
    // A standing room is kept unless the page changes; an empty slot also goes through MakeTheme,
    // which brings back the bare picture.
    if (bChangePage || !room || Theme() == noTheme) MakeTheme();
}

void scTheme::MakeTheme() {
    // The member is emptied too, so that a slot left without a theme does not refer to the
    // destroyed room.
    if (room) std::exchange(room, nullptr)->object->Destroy();
    gBare->SetActive(Theme() == noTheme);
    if (Theme() == noTheme) return;
    room = engine::Instantiate(DEFINE::THEME_PATH[Theme()], *gBody)->Get<scRoom>();
    room->InitRoom(Theme());
}

void scTheme::MakeThemeFirst() {
    iType = THEME_EDIT::THEME_BTN_EDIT;
    LobbyMainMode();
    MakeTheme();
}

void scTheme::ShowButton(THEME_EDIT kind) {
    for (int i = 0; gThemeTyoe.Has(i); ++i) {
        if (gThemeTyoe[i]) Show(*gThemeTyoe[i], i == static_cast<int>(kind));
    }
}

void scTheme::SetVisible(bool bShow, bool bEditmode) {
    Show(*gBody, bShow);
    ShowButton(bShow && bEditmode ? iType : THEME_EDIT::NONE);
}

void scTheme::TakePlace(int slot) {
    iRoomNum = slot;
    object->position = PlaceOf(slot);
    gBody->order = RoomOrder(PlaceOf(slot).y);
    for (const auto& group : gThemeTyoe) {
        if (!group) continue;
        std::string& name = group->GetInChildren<engine::Button>(true)->name;
        // Replaces the old number: "Name:3" becomes "Name:12". Without a colon, find gives npos
        // and the whole name is kept.
        name = name.substr(0, name.find(':')) + ":" + std::to_string(slot);
    }
}

void scTheme::SetSwitchPosition(int slot) {
    const engine::Vec3 from = object->position;
    TakePlace(slot);
    // TakePlace has jumped to the new place, so the object returns to where it was and slides from
    // there.
    object->position = from;
    SlideHome();
}

void scTheme::SlideHome() {
    engine::KillTweens(*object);
    gBody->order = liftedRoomOrder;
    engine::TweenScale(*object, 1, 0.2f);
    // TakePlace at the end restores the page's drawing order, which the slide had replaced with
    // the lifted one.
    engine::TweenMove(*object, PlaceOf(iRoomNum), 0.25f).OnComplete([this] { TakePlace(iRoomNum); });
}

engine::Tween scTheme::ZoomIn(float scale) {
    engine::KillTweens(*object);
    gBody->order = liftedRoomOrder;
    Show(*gShadow);
    engine::TweenScale(*object, scale, 0.1f);
    // The longer of the two tweens is returned, so what follows its end finds the scaling finished
    // as well.
    return engine::TweenMove(*object, DEFINE::ROOM_EDIT_POSITION, 0.15f);
}

void scTheme::ZoomOut(bool animated) {
    Hide(*gShadow);
    if (animated) return SlideHome();
    engine::KillTweens(*object);
    object->SetScale(1);
    TakePlace(iRoomNum);
}

void scTheme::BackToEditMode() {
    if (room) room->BackToEditMode();
}

void scTheme::CheckAnimal() {
    if (room) room->SetPet();
}

void scTheme::SetFurniture(int piece) {
    if (room) room->SetFurniture2(piece);
}

void scTheme::SetPetSkin() {
    if (room) room->SetPetSkin();
}

void scTheme::SetPetAni(int motion) {
    if (room) room->SetPetAni(motion);
}

void scTheme::SelectFurniture(int piece, int variant) {
    // The selection is written first because SetFurniture reads it back from the table; the slot
    // must hold a room.
    GLOBAL::iSelectedFurniture[Theme()][piece] = variant;
    room->SetFurniture(piece);
}

bool scTheme::BuyFurniture(int piece) {
    const bool bought = RecordPair(Theme(), piece);
    if (bought) ShowPurchase(piece);
    return bought;
}

bool scTheme::Buy3rdFurniture(int piece) {
    const bool bought = RecordSpecial(Theme(), piece, SpecialPrice(Theme(), piece));
    if (bought) ShowPurchase(piece);
    return bought;
}

bool scTheme::Get3rdFurniture(int piece) {
    const bool granted = RecordSpecial(Theme(), piece, 0);
    if (granted) ShowPurchase(piece);
    return granted;
}

void scTheme::ShowPurchase(int piece) {
    scHousingMgr::Inst->CheckOpenGame();
    Eff::scEffMgr::Inst->GetStarEnd();
    // Comes before the balances are shown and saved, as the piece may complete the room and earn
    // more stars.
    room->SetFurniture(piece);
    scLobby::Inst->SetBalances();
    DataMgr::Inst->SaveFurnitureData(Theme());
    DataMgr::Inst->SaveBalance();
}

void scTheme::TouchBuyRoom() {
    if (!TakeTouch()) return;
    if (!GLOBAL::bRoomPageOpened[PageOf(iRoomNum)]) return PopupMgr::Inst->ShowPopup(POPUP::POPUP_ROOM_NOTI);
    if (GLOBAL::lCoin < NextRoomPrice()) return PopupMgr::Inst->ShowPopup(POPUP::POPUP_NEEDCOIN2);
    // Noted before the popup opens; no coins are taken here.
    GLOBAL::iSelectedRoomNum = iRoomNum;
    PopupMgr::Inst->ShowPopup(POPUP::POPUP_GETTHEME);
}

void scTheme::TouchEditRoom() {
    if (!TakeTouch()) return;
    if (Tuto::AdvanceAt({1})) DataMgr::Inst->SaveRoomData(iRoomNum);
    scHousingMgr::Inst->IntoEditOneRoom(iRoomNum);
}

void scTheme::TouchViewMode() {
    if (TakeTouch()) scHousingMgr::Inst->IntoViewOneRoom(iRoomNum);
}

void scTheme::TouchSwitchRoom() {
    if (!TakeTouch()) return;
    Show(*gSelected);
    scHousingMgr::Inst->SwitchRooms(iRoomNum);
}

} // namespace Common::NewLobby
