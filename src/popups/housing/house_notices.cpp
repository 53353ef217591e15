/*
 * Runs four small housing popups: a new animal, a locked page, a newly opened page and a photo.
 * The first two lead on to other screens through PopupMgr, by showing a popup directly or by
 * queueing one with AddWaitPopup. What they show comes from the selected theme, the current page
 * or GLOBAL::ScreenShot, so these must be set before the popup opens.
 */
#include "popups/housing/house_notices.h"

#include "engine/text/localization.h"
#include "framework/framework.h"
#include "housing/art/thumbnail.h"
#include "housing/rooms/room.h"
#include "housing/rooms/room_slot.h"
#include "housing/rules/house_plan.h"
#include "housing/rules/ledger.h"
#include "housing/world/effects.h"
#include "housing/world/housing_manager.h"
#include "services/share/photo_manager.h"

namespace Common::Popup {

using namespace housing;
using Collection::scCollectionSlot;
using DEFINE::POPUP;
using QF::Platform::SocialMgr;

namespace {

int ThemeOfPageBefore(int place) {
    // On page 2 this reads the slots of page 1. Page 0 has none before it, so the index is held at
    // 0 and the page's own slots are read.
    return SlotsOfPage(std::max(CurrentPage() - 1, 0))[place];
}

} // namespace

void PopupGetAnimal::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    const int animal = SelectedTheme();
    // The animal is recorded on opening, not on confirming. If the record is refused, the popup
    // hides itself before saving, filling in the picture or playing the voice.
    if (!RecordAnimal(animal)) return PopupMgr::Inst->HidePopup();
    DataMgr::Inst->SaveAnimalData(animal);
    DataMgr::Inst->SaveNoti();
    tName->SetText(engine::Localize(DEFINE::ANIMAL_NAME[animal]));
    img->SetPath(DEFINE::ANIMAL_THUMBNAIL_PATH[animal]);
    SoundMgr::SFX(VoiceOf(animal));
}

void PopupGetAnimal::TouchConfirm() {
    // If the popup does not close, neither the effect nor the next popup may start, or a second
    // touch would start them twice.
    if (!TryClose()) return;
    Eff::scEffMgr::Inst->UnlockAnimal(NewLobby::scHousingMgr::Inst->SelectedSlot().room->AnimalPoint());
    PopupMgr::Inst->AddWaitPopup(POPUP::POPUP_ANIMAL);
}

void PopupRoomNoti::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    for (int place = 0; gAnimalSlots.Has(place); ++place) gAnimalSlots[place]->SetSlot(ThemeOfPageBefore(place), false);
}

void PopupRoomNoti::TouchThemeInfo(int slot) {
    GLOBAL::iSelectCollectionIdx = ThemeOfPageBefore(slot);
    // The state is read before the popup is hidden, since it comes from this popup's own slot.
    const auto state = gAnimalSlots[slot]->GetType();
    PopupMgr& popups = *PopupMgr::Inst;
    popups.HidePopup();
    if (state == scCollectionSlot::veiled) popups.ShowPopup(POPUP::POPUP_THEMEINFO);
    if (state == scCollectionSlot::undiscovered) popups.ShowPopup(POPUP::POPUP_QUESTION);
    // The notice queues itself behind the theme's popup, so the player comes back to it. A slot in
    // any other state shows neither popup, but the notice is queued all the same.
    popups.AddWaitPopup(POPUP::POPUP_ROOM_NOTI);
}

void PopupHouseOpen::TouchClose() {
    // The flag is raised only by a close that went through.
    if (TryClose()) GLOBAL::bNewHouse = true;
}

void PopupPhoto::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    img->picture = GLOBAL::ScreenShot;
}

void PopupPhoto::TouchSave() {
    if (GLOBAL::bTouch) SocialMgr::Inst->SavePhoto();
}

void PopupPhoto::TouchShare(int target) {
    if (GLOBAL::bTouch) SocialMgr::Inst->SharePhoto(target);
}

} // namespace Common::Popup
