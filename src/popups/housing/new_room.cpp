/*
 * Gives an empty slot a random theme and turns it into a room, and shows the picture and name of a
 * single theme. On opening, MakeRoom writes a drawn theme straight into GLOBAL::iRoomNums; a
 * rewarded ad may replace it, and TouchConfirm records, builds and saves the room. The slot number
 * in GLOBAL::iSelectedRoomNum ties these steps together and has to stay the same while the popup
 * is open.
 */
#include "popups/housing/new_room.h"

#include "engine/text/localization.h"
#include "framework/framework.h"
#include "framework/popup/input_gate.h"
#include "housing/art/thumbnail.h"
#include "housing/common/reveal.h"
#include "housing/lobby/lobby_screen.h"
#include "housing/rules/house_plan.h"
#include "housing/rules/ledger.h"
#include "housing/world/effects.h"
#include "housing/world/housing_manager.h"
#include "services/services.h"

namespace Common::Popup {

using namespace housing;

namespace {

std::vector<int> ThemesToDrawFrom() {
    return FreeThemes(PageOf(GLOBAL::iSelectedRoomNum));
}

} // namespace

void PopupSelectTheme::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    // The draw comes before the check for the redraw button, because the list of free themes must
    // already lack the theme just taken. With two free themes one is left and the button shows;
    // with one, none is left and it is hidden.
    if (!MakeRoom()) return PopupMgr::Inst->HidePopup();
    tPrice->SetText(Utils::formatNumber2(NextRoomPrice()));
    // The last room of a page has only one theme left.
    gChange->SetActive(!ThemesToDrawFrom().empty());
}

bool PopupSelectTheme::MakeRoom() {
    const std::vector<int> themes = ThemesToDrawFrom();
    // An empty list has to leave here, as the range below would otherwise run from 0 to -1.
    if (themes.empty()) return false;
    // The slot takes it at once, so that the next draw cannot give it again.
    const int theme = themes[Utils::RandomRange(0, static_cast<int>(themes.size()) - 1)];
    GLOBAL::iRoomNums[GLOBAL::iSelectedRoomNum] = theme;
    tName->SetText(engine::Localize(DEFINE::THEME_NAME[theme]));
    tNum->SetText(fmt::format("{} - {}", GLOBAL::iSelectedRoomNum, theme));
    img->SetPath(ThemePicture(theme));
    SoundMgr::SFX(SOUND::Popup_GetTheme);
    return true;
}

void PopupSelectTheme::TouchChange() {
    if (!ClaimTouch(noClick)) return;
    scAdvertisementMgr::Inst->ShowAd(AdEventType::CommonReward, *this,
                                     [this](bool success, auto*) { OnRewardedAdResult(success); });
}

void PopupSelectTheme::OnRewardedAdResult(bool success) {
    GLOBAL::bTouch = true;
    // The slot still holds the old theme during a redraw, so the new one always differs from it,
    // and writing it frees the old one.
    success ? ChangeRoom() : Show(*gNotReady);
}

void PopupSelectTheme::NotReady() {
    Hide(*gNotReady);
    GLOBAL::bTouch = true;
}

void PopupSelectTheme::TouchConfirm() {
    if (!GLOBAL::bTouch) return;
    auto& house = *NewLobby::scHousingMgr::Inst;
    const int slot = GLOBAL::iSelectedRoomNum;
    // The room is recorded before the lobby shows its balances and before the saves, so that both
    // include the purchase.
    RecordRoom(slot);
    house.MakeTheme(slot);
    house.CheckOpenGame();
    NewLobby::scLobby::Inst->SetBalances();
    Eff::scEffMgr::Inst->GetStarEnd();
    DataMgr::Inst->SaveRoomData(slot);
    DataMgr::Inst->SaveBalance();
    SoundMgr::CLICK();
    PopupMgr::Inst->HidePopup();
    house.IntoEditOneRoom(slot);
}

void PopupThemeInfo::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    img->SetPath(ThemePicture(GLOBAL::iSelectCollectionIdx));
    tName->SetText(engine::Localize(DEFINE::THEME_NAME[GLOBAL::iSelectCollectionIdx]));
}

} // namespace Common::Popup
