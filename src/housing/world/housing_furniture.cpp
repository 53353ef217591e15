/*
 * Handles what happens inside the zoomed room: taps on furniture, the price tooltip, the variant
 * chooser, purchases and the animal. The tooltips store their piece in
 * GLOBAL::iSelectFurnitureIdx, and the purchase and selection methods read it from there, so one
 * must have been opened first. The work on the room itself goes to the selected slot, and
 * successful purchases pass through NotePurchase.
 */
#include "framework/framework.h"
#include "housing/common/reveal.h"
#include "housing/lobby/lobby_screen.h"
#include "housing/rooms/price_tooltip.h"
#include "housing/rooms/room.h"
#include "housing/rooms/room_slot.h"
#include "housing/rooms/room_title.h"
#include "housing/rooms/variant_chooser.h"
#include "housing/rules/house_plan.h"
#include "housing/world/effects.h"
#include "housing/world/housing_manager.h"

namespace Common::NewLobby {

using namespace housing;
using Eff::scEffMgr;

// A tap counts only when the zoom has ended and neither a popup nor the tutorial is up. With the
// chooser open it merely closes it, which is also the moment when an animal that is due appears.
// With the price tooltip open it does nothing.
void scHousingMgr::On_SimpleTap(const engine::Finger& finger) {
    if (GLOBAL::bPopupShow || GLOBAL::bNewTuto || !bTouchAble || !zoomed) return;
    if (GLOBAL::LobbyMode != DEFINE::LOBBY_MODE::ROOM_EDIT || finger.overUi) return;
    if (SetHideSelectToolTip()) return void(IntroduceAnimal());
    if (IsShown(*PriceTooltip->object)) return;

    const auto item = zoomed->room->ItemAt(finger.position);
    if (!item) return;
    SoundMgr::CLICK();
    if (*item == scRoom::animalItem) return OpenWardrobe();
    // The chooser opens only for a piece already bought, which is read from its first variant.
    if (Owns(SelectedTheme(), *item, variantA)) SetSelectToolTip(*item, false);
}

// Only one of the two tooltips is open at a time, so each closes the other, and does so before the
// selected piece changes.
void scHousingMgr::SetPriceToolTip(engine::Vec2 stagePoint, int piece) {
    SetHideSelectToolTip();
    SetHideToolTip();
    GLOBAL::iSelectFurnitureIdx = piece;
    Show(*PriceTooltip->object);
    PriceTooltip->SetTooltip(stagePoint, PairPrice(SelectedTheme(), piece), piece);
}

void scHousingMgr::SetHideToolTip() {
    Hide(*PriceTooltip->object);
}

void scHousingMgr::SetSelectToolTip(int piece, bool bFirst) {
    SetHideToolTip();
    GLOBAL::iSelectFurnitureIdx = piece;
    Show(*gTooltip_Unlock_Select->object);
    gTooltip_Unlock_Select->SetSelectTooltip(piece, bFirst);
}

bool scHousingMgr::bSelectToolTipActive() const {
    return IsShown(*gTooltip_Unlock_Select->object);
}

bool scHousingMgr::SetHideSelectToolTip() {
    if (!bSelectToolTipActive()) return false;
    gTooltip_Unlock_Select->HideTooltip();
    Hide(*gTooltip_Unlock_Select->object);
    return true;
}

void scHousingMgr::BuyFurnuture() {
    const int piece = GLOBAL::iSelectFurnitureIdx;
    // A refused purchase ends here, with no light, chooser or record.
    if (!SelectedSlot().BuyFurniture(piece)) return;
    scEffMgr::Inst->UnlockFurniture(SelectedSlot().room->PiecePoint(piece));
    SetSelectToolTip(piece, true);
    NotePurchase();
}

void scHousingMgr::Buy3rdFurniture() {
    const int piece = GLOBAL::iSelectFurnitureIdx;
    // Unlike the first purchase of a piece, this one does not open the chooser.
    if (!SelectedSlot().Buy3rdFurniture(piece)) return;
    scEffMgr::Inst->UnlockFurnitureSp(SelectedSlot().room->PiecePoint(piece));
    NotePurchase();
}

void scHousingMgr::Get3rdFurniture() {
    if (SelectedSlot().Get3rdFurniture(GLOBAL::iSelectFurnitureIdx)) NotePurchase();
}

// The title is refreshed and the room marked for the collection before the lobby checks it;
// SaveNoti comes last so that it follows both changes.
void scHousingMgr::NotePurchase() {
    gThemeSlot->SetTitle(SelectedTheme());
    GLOBAL::bCollectionRoomShow[SelectedTheme()] = true;
    ++GLOBAL::iShowCnt;
    scLobby::Inst->CheckCollectionCoroutine();
    DataMgr::Inst->SaveNoti();
}

void scHousingMgr::SelectFurniture(int variant) {
    SoundMgr::CLICK();
    SelectedSlot().SelectFurniture(GLOBAL::iSelectFurnitureIdx, variant);
}

void scHousingMgr::SetFurnFurniture(int slot, int piece) {
    Themes[slot]->SetFurniture(piece);
    // The call may come while another scene is current, and then the title is left alone.
    if (GLOBAL::CurrentSceneIdx == DEFINE::SCENE::NEW_LOBBY) gThemeSlot->SetTitle(SelectedTheme());
}

void scHousingMgr::CheckAnimal() {
    SelectedSlot().CheckAnimal();
}

void scHousingMgr::OpenWardrobe() {
    SetHideSelectToolTip();
    // An animal is dressed only once it has been handed over, and its popup leads on to the wardrobe.
    if (!IntroduceAnimal()) PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_ANIMAL);
}

void scHousingMgr::SetPetSkin() {
    SoundMgr::CLICK();
    SelectedSlot().SetPetSkin();
}

void scHousingMgr::SetPetAni(int motion) {
    SetPetAni2(GLOBAL::iSelectedRoomNum, motion);
}

void scHousingMgr::SetPetAni2(int slot, int motion) {
    SoundMgr::CLICK();
    Themes[slot]->SetPetAni(motion);
}

} // namespace Common::NewLobby
