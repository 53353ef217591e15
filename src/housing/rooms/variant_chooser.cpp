/*
 * Runs the variant chooser: it tracks the variant being tried on and the one to return to.
 * Selecting passes the variant to the housing manager and redraws the cards, but leaves iPrevIdx
 * alone; confirming, buying or earning variant C moves iPrevIdx along, and HideTooltip goes back
 * to it. Slots count from 0 while variants count from variantA, so the code adds or subtracts
 * variantA wherever the two meet.
 */
#include "housing/rooms/variant_chooser.h"

#include "engine/text/localization.h"
#include "framework/achievements/achievement_manager.h"
#include "framework/framework.h"
#include "housing/art/thumbnail.h"
#include "housing/common/reveal.h"
#include "housing/rules/house_plan.h"
#include "housing/tutorial/tutorial.h"
#include "housing/world/housing_manager.h"
#include "services/services.h"

namespace Common::NewLobby {

using namespace housing;
using DEFINE::POPUP;

namespace {

constexpr int piecesBeforeRating = 10;

// The offer's enum value is the index into the table, so buttons must be stored under the offer
// they stand for.
void ShowOnly(const ByOffer<engine::Ref<engine::Object>>& buttons, DEFINE::SELECT_SLOTTYPE offer) {
    for (int i = 0; buttons.Has(i); ++i) Show(*buttons[i], i == static_cast<int>(offer));
}

} // namespace

void scFurnitureSlot::SetSlot(DEFINE::SELECT_SLOTTYPE iType, int iIdx, bool bSelected) {
    // The card reads the piece from the global selection, while the chooser uses its own iIdx;
    // both must name the same piece when Refresh runs.
    const int piece = GLOBAL::iSelectFurnitureIdx;
    img->SetPath(PiecePicture(SelectedTheme(), piece, variantA + iIdx));
    tPrice->SetText(std::to_string(SpecialPrice(SelectedTheme(), piece)));
    Show(*gSelected, bSelected);
    ShowOnly(gBtns, iType);
}

void scSelectTooltip::SetSelectTooltip(int piece, bool bFirst) {
    iIdx = piece;
    // A stored variantC (3) becomes slot 2. A stored basePiece (0) would become -1, so it is
    // raised to slot 0.
    iSelectedIdx = iPrevIdx = bFirst ? 0 : std::max(GLOBAL::iSelectedFurniture[SelectedTheme()][piece] - variantA, 0);
    tPrice->SetText(std::to_string(SpecialPrice(SelectedTheme(), piece)));
    Refresh();
}

// The offer for an unowned variant depends on the piece alone, not on the slot.
scSelectTooltip::Offer scSelectTooltip::OfferOf(int slot) const {
    return Owns(SelectedTheme(), iIdx, variantA + slot) ? Offer::EQUIP : DEFINE::FURNITURE_TYPE[SelectedTheme()][iIdx];
}

void scSelectTooltip::Refresh() {
    for (int slot = 0; slots.Has(slot); ++slot) slots[slot]->SetSlot(OfferOf(slot), slot, slot == iSelectedIdx);
    tName->SetText(engine::Localize(DEFINE::FURNITURE_NAME[SelectedTheme()][iSelectedIdx][iIdx]));
    const Offer iBtnsType = OfferOf(iSelectedIdx);
    ShowOnly(gBtns, iBtnsType);
}

void scSelectTooltip::Select(int slot) {
    iSelectedIdx = slot;
    scHousingMgr::Inst->SelectFurniture(variantA + slot);
    Refresh();
}

void scSelectTooltip::HideTooltip() {
    if (iSelectedIdx != iPrevIdx) Select(iPrevIdx);
}

void scSelectTooltip::TouchEquipBtn(int slot) {
    if (GLOBAL::bPopupShow) return;
    SoundMgr::CLICK();
    // Touching the selected card again still clicks, but must not count as another change for the
    // achievement.
    if (slot == iSelectedIdx) return;
    Select(slot);
    QF::Manager::AchievementMgr::Inst->ReportAchievement(DEFINE::ACHIEVEMENT_TYPE::FURNITURE,
                                                         DEFINE::ACHIEVEMENT_FURNITURE::CHANGE_FURNITURE, 1);
}

void scSelectTooltip::TouchPreview(int) {
    if (!GLOBAL::bPopupShow && iSelectedIdx != special) Select(special);
}

void scSelectTooltip::TouchBuyCashBtn() {
    if (GLOBAL::bPopupShow) return;
    if (GLOBAL::lCash < SpecialPrice(SelectedTheme(), iIdx)) {
        PopupMgr::Inst->ShowPopup(POPUP::POPUP_NEEDCREDIT);
        return scHousingMgr::Inst->HideUnlock();
    }
    // The purchase comes before KeepSpecial, whose Refresh asks about ownership again to pick the
    // buttons.
    scHousingMgr::Inst->Buy3rdFurniture();
    KeepSpecial();
}

void scSelectTooltip::TouchAdBtn() {
    if (GLOBAL::bPopupShow) return;
    scAdvertisementMgr::Inst->ShowAd(AdEventType::CommonReward, *this,
                                     [this](bool success, auto*) { OnRewardedAdResult(success); });
}

void scSelectTooltip::OnRewardedAdResult(bool success) {
    if (success) {
        scHousingMgr::Inst->Get3rdFurniture();
        SoundMgr::SFX(SOUND::SFX_GET);
        return KeepSpecial();
    }
    Show(*gNotReady);
    GLOBAL::bPopupShow = true;
}

void scSelectTooltip::KeepSpecial() {
    iSelectedIdx = iPrevIdx = special;
    Refresh();
}

void scSelectTooltip::TouchNotready() {
    Hide(*gNotReady);
    // Asks the popup manager instead of clearing the flag, since another popup may still be
    // showing.
    GLOBAL::bPopupShow = PopupMgr::Inst->IsPopupShowing();
}

void scSelectTooltip::TouchConfirm() {
    if (GLOBAL::bPopupShow) return;
    Tuto::AdvanceAt({8, 16});
    // IntroduceAnimal runs on each confirmation; the rating popup is considered only if it answers
    // false.
    if (!scHousingMgr::Inst->IntroduceAnimal() && GLOBAL::iHaveFurnitureCnt >= piecesBeforeRating && !GLOBAL::bRate) {
        PopupMgr::Inst->ShowPopup(POPUP::POPUP_RATING);
    }
    // From here on HideTooltip finds both indices equal and has nothing to undo.
    iPrevIdx = iSelectedIdx;
    SoundMgr::CLICK();
    scHousingMgr::Inst->HideUnlock();
    DataMgr::Inst->SaveFurnitureData(SelectedTheme());
}

} // namespace Common::NewLobby
