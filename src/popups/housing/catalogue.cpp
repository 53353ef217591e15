/*
 * Fills the furniture catalogue for the selected theme and sells its special pieces for cash or
 * for a watched advertisement. OnShowPopup draws every cell from the ownership records. Both ways
 * of paying end in Grant, which records the piece, saves, refurnishes the theme's room and redraws
 * the one cell that changed. The theme is read from GLOBAL::iSelectedTheme at each step, so it
 * must not change while the popup is open.
 */
#include "popups/housing/catalogue.h"

#include "engine/text/localization.h"
#include "framework/framework.h"
#include "framework/kit/motion.h"
#include "housing/art/thumbnail.h"
#include "housing/common/reveal.h"
#include "housing/rules/house_plan.h"
#include "housing/rules/ledger.h"
#include "housing/world/housing_manager.h"
#include "popups/housing/screens_behind.h"
#include "services/services.h"

namespace Common::Popup {

using namespace housing;

namespace {

int PieceOf(int cell) {
    // With ten pieces to a variant, cell 23 is piece 3 of variant C.
    return cell % DEFINE::FURNITURE_SLOTS;
}

} // namespace

void PopupFurniture::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    tThemeName->SetText(engine::Localize(DEFINE::THEME_NAME[GLOBAL::iSelectedTheme]));
    for (int index = 0; cells.Has(index); ++index) ShowCell(index);
}

void PopupFurniture::ShowCell(int index) {
    const Cell& cell = cells[index];
    const int theme = GLOBAL::iSelectedTheme, piece = PieceOf(index),
              variant = variantA + index / DEFINE::FURNITURE_SLOTS;
    const bool owned = Owns(theme, piece, variant);
    // An offered piece shows its picture and name before it is bought; a C piece whose B is still
    // missing stays a question mark.
    const bool offered = variant == variantC && !owned && Owns(theme, piece, variantB);
    const bool known = owned || offered;
    cell.img->SetPath(known ? PiecePicture(theme, piece, variant) : "");
    cell.gUnknown->SetActive(!known);
    cell.tName->SetText(known ? engine::Localize(DEFINE::FURNITURE_NAME[theme][variant - variantA][piece]) : "?");
    // The buttons and the price are laid out only for variant C, so for A and B these references
    // are unset and must not be touched.
    if (variant != variantC) return;

    const bool forAd = DEFINE::FURNITURE_TYPE[theme][piece] == DEFINE::SELECT_SLOTTYPE::AD;
    Show(*cell.btnAd, offered && forAd);
    Show(*cell.btnCash, offered && !forAd);
    cell.tPrice->SetText(std::to_string(SpecialPrice(theme, piece)));
}

void PopupFurniture::TouchBuyCash(int cell) {
    const int price = SpecialPrice(GLOBAL::iSelectedTheme, PieceOf(cell));
    // Enough cash includes exactly the price. Otherwise this popup gives way to the one about
    // needing credit, and nothing is recorded.
    if (GLOBAL::lCash >= price) return Grant(cell, price);
    PopupMgr::Inst->HidePopup();
    PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_NEEDCREDIT);
}

void PopupFurniture::TouchBuyAd(int cell) {
    // The result comes back without a cell, so the cell is kept here for OnRewardedAdResult.
    Idx = cell;
    scAdvertisementMgr::Inst->ShowAd(AdEventType::CommonReward, *this,
                                     [this](bool success, auto*) { OnRewardedAdResult(success); });
}

void PopupFurniture::OnRewardedAdResult(bool success) {
    // The advertisement has paid for the piece, so it is recorded at a price of 0.
    success ? Grant(Idx, 0) : Show(*gNotready);
}

void PopupFurniture::NotReady() {
    Hide(*gNotready);
}

void PopupFurniture::Grant(int cell, int cashPrice) {
    const int theme = GLOBAL::iSelectedTheme;
    // A refused record ends the purchase here, before anything is saved, placed or redrawn.
    if (!RecordSpecial(theme, PieceOf(cell), cashPrice)) return;
    GLOBAL::bCashPurniture = true;
    DataMgr::Inst->SaveFurnitureData(theme);
    DataMgr::Inst->SaveBalance();

    // Without a slot for the theme there is no room to refurnish, but the purchase still stands.
    if (const int slot = SlotOfTheme(theme); slot >= 0) {
        GLOBAL::iSelectedRoomNum = slot;
        NewLobby::scHousingMgr::Inst->SetFurnFurniture(slot, PieceOf(cell));
    }
    RefreshScreensBehind();
    ShowCell(cell);
    SoundMgr::SFX(SOUND::SFX_GET);
    kit::SparkleBurst(*cells[cell].img->object, {});
}

} // namespace Common::Popup
