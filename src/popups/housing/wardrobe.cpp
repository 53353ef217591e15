/*
 * Lets the player try, buy and choose motions and accessories for one animal. OpenTab sets the
 * tab, builds a fresh figure and marks the cells; tapIdx then decides which tables IsOwned, Chosen
 * and PriceOf read. Trying goes through TryOn and touches only the figure, while choosing and
 * buying go through Choose, which writes the shared state, saves it and updates the room. Closing
 * by the cross restores iPreIdx.
 */
#include "popups/housing/wardrobe.h"

#include "engine/text/localization.h"
#include "framework/framework.h"
#include "framework/kit/motion.h"
#include "housing/art/animal_figure.h"
#include "housing/common/reveal.h"
#include "housing/rooms/pet.h"
#include "housing/rooms/room_slot.h"
#include "housing/rules/house_plan.h"
#include "housing/world/housing_manager.h"
#include "popups/housing/screens_behind.h"

namespace Common::Popup {

using namespace housing;
using NewLobby::scHousingMgr;

namespace {

// The entry of gMotionType that an animal has beside it.
constexpr std::pair<int, int> stageExtras[] = {{1, 0}, {22, 0}, {4, 1},  {25, 1}, {5, 2},  {26, 2},
                                               {7, 3}, {13, 4}, {15, 5}, {16, 6}, {20, 7}, {19, 8}};

// The tables name a motion's picture by the last two digits of its path.
std::string MotionPicture(int animal, int motion) {
    const std::string& path = DEFINE::MOTION_THUMBNAIL_PATH[animal][motion];
    // A path ending in 07 gives house/motion/07. The path needs at least two characters, since a
    // shorter one would make the unsigned subtraction wrap and substr throw.
    return "house/motion/" + path.substr(path.size() - 2);
}

} // namespace

void PopupAnimal::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    // Set before everything else, as the tables, the figure and the voice are all looked up by it.
    iIdx = IsOverLobby() ? SelectedTheme() : GLOBAL::iSelectedTheme;
    tName->SetText(engine::Localize(DEFINE::ANIMAL_NAME[iIdx]));
    OpenTab(GLOBAL::iPetPopupType != 0 ? accessories : motions);
    SoundMgr::SFX(VoiceOf(iIdx));
}

bool PopupAnimal::IsOwned(int item) const {
    return tapIdx == motions ? GLOBAL::bBuyMotion[iIdx][item] : GLOBAL::bBuyAcc[iIdx][item];
}

// Returns a reference into the shared state, so that Choose can assign through it; the method can
// be const because no member changes.
int& PopupAnimal::Chosen() const {
    return (tapIdx == motions ? GLOBAL::iSelectAnimalMotion : GLOBAL::iSelectAnimalAcc)[iIdx];
}

int PopupAnimal::PriceOf(int item) const {
    return tapIdx == motions ? DEFINE::MOTION_PRICE[iIdx][item] : DEFINE::ACC_PRICE[iIdx][item];
}

void PopupAnimal::BtnTap(int tab) {
    OpenTab(tab != 0 ? accessories : motions);
    if (tapIdx == motions) gPet->SetAnimaion(0, true);
}

void PopupAnimal::OpenTab(Tab tab) {
    // Has to come first: Chosen, BuildModel and Mark all depend on the open tab.
    tapIdx = tab;
    for (const Tab each : {motions, accessories}) {
        gTapBtns[each]->SetActive(each == tab);
        gTap[each]->SetActive(each == tab);
    }
    BuildModel();
    // Taken anew at each tab change, so cancelling goes back no further than the last time a tab
    // was opened.
    iPreIdx = Chosen();
    tab == accessories ? SetAccessory() : SetMotion();
}

void PopupAnimal::SetAccessory() {
    Hide(*gMotionBase);
    Mark(Chosen());
}

void PopupAnimal::SetMotion() {
    Show(*gMotionBase);
    // Some animals share an entry, such as 1 and 22, which both use entry 0. An animal that is not
    // listed gets nothing beside it.
    for (const auto& [animal, extra] : stageExtras) {
        if (animal == iIdx) gMotionType[extra]->SetActive(true);
    }
    for (int motion = 0; motion < DEFINE::MAX_MOTION; ++motion) {
        cells[motions][motion].img->SetArt(MotionPicture(iIdx, motion));
    }
    // The tab opens with nothing marked, even if a motion is chosen. TouchConfirm relies on this
    // to leave the room's animal alone when no motion was touched.
    Mark(none);
}

void PopupAnimal::BuildModel() {
    // The old figure goes together with whatever was only tried on it.
    if (gPet) gPet->object->Destroy();
    engine::Object& model = *Utils::LoadPrefab(*gPetParent, DEFINE::ANIMAL_PATH[iIdx]);
    model.size = gPetParent->Size();
    PreviewAnimal& figure = *model.Get<PreviewAnimal>();
    figure.moves = tapIdx == motions; // Standing still for its outfits, it is shown larger.
    gMotionBase->MoveTo(figure.SeatPoint());
    gPet = model.Get<NewLobby::scPet>();
    gPet->SetPet();
}

// Redraws the whole tab from the shared state, so it has to run again after a purchase. Each cell
// shows either its buy or its choose part, and the bottom shows the purchase buttons only when the
// marked item is not owned.
void PopupAnimal::Mark(int item) {
    iSelectIdx = item;
    for (int i = 0; i < std::ssize(cells[tapIdx]); ++i) {
        const Cell& cell = cells[tapIdx][i];
        cell.gBuyBtns->SetActive(!IsOwned(i));
        cell.gAvailableBtns->SetActive(IsOwned(i));
        cell.tPrice->SetText(std::to_string(PriceOf(i)));
        Show(*cell.gSelected, i == item);
    }
    tCash->SetText(Utils::formatNumber2(GLOBAL::lCash));
    const bool trying = item != none && !IsOwned(item);
    Show(*gBottomBtns[0], !trying);
    Show(*gBottomBtns[1], trying);
    if (trying) tBtnPrice->SetText(std::to_string(PriceOf(item)));
}

void PopupAnimal::TryOn(int item) {
    SoundMgr::CLICK();
    Mark(item);
    if (tapIdx == motions) return gPet->SetAnimaionPreview(item, true);
    gPet->figure->accessory = item;
}

void PopupAnimal::TouchPreView(int item) {
    TryOn(item);
}

void PopupAnimal::TouchSelect(int item) {
    if (!GLOBAL::bTouch || !IsOwned(item)) return;
    TryOn(item);
    Choose(item);
}

void PopupAnimal::Choose(int item) {
    Chosen() = item;
    DataMgr::Inst->SaveAnimalData(iIdx);
    // Over the lobby the manager updates the pet itself; elsewhere the room has to be found by its
    // theme, and a negative slot means there is none to update.
    if (IsOverLobby()) return scHousingMgr::Inst->SetPetSkin();
    // Only the current page is built anew when the lobby returns.
    if (const int slot = SlotOfTheme(iIdx); slot >= 0) scHousingMgr::Inst->Themes[slot]->SetPetSkin();
}

void PopupAnimal::TouchBuyBtn() {
    if (!GLOBAL::bTouch || iSelectIdx == none || IsOwned(iSelectIdx)) return;
    // Cash equal to the price is enough and leaves a balance of 0.
    if (GLOBAL::lCash < PriceOf(iSelectIdx)) {
        PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_NEEDCREDIT); // It waits for this one to close.
        return void(TryClose());
    }
    RecordPurchase(iSelectIdx);
    // Moves the point that cancelling returns to, so that closing by the cross keeps what was just
    // bought.
    iPreIdx = iSelectIdx;
    Choose(iSelectIdx);
    Mark(iSelectIdx);
    if (tapIdx == motions) PlayInRoom(iSelectIdx);
    RefreshScreensBehind();
    SoundMgr::SFX(SOUND::Popup_GetAnimal);
    kit::SparkleBurst(*gPetParent, {gMotionBase->position.x, gMotionBase->position.y + 190, 0});
}

// Must run once per item, as it takes the price and raises the counters without looking at
// ownership; TouchBuyBtn has already turned away owned items.
void PopupAnimal::RecordPurchase(int item) {
    GLOBAL::lCash -= PriceOf(item);
    if (tapIdx == motions) {
        GLOBAL::bBuyMotion[iIdx][item] = true;
        ++GLOBAL::iSelectAnimalMotionCnt[iIdx];
        ++GLOBAL::iHaveAnimalMotionCnt;
        DataMgr::Inst->SaveBoolBuyMotion(iIdx, item);
    } else {
        GLOBAL::bBuyAcc[iIdx][item] = true;
        ++GLOBAL::iSelectAnimalAccCnt[iIdx];
        ++GLOBAL::iHaveAnimalAccCnt;
        DataMgr::Inst->SaveBoolBuyAcc(iIdx, item);
    }
    GLOBAL::bCollectionAnimalShow[iIdx] = true;
    DataMgr::Inst->SaveNoti();
    DataMgr::Inst->SaveBalance();
}

void PopupAnimal::PlayInRoom(int motion) const {
    if (const int slot = SlotOfTheme(iIdx); slot >= 0) scHousingMgr::Inst->SetPetAni2(slot, motion);
}

void PopupAnimal::TouchConfirm() {
    if (!GLOBAL::bTouch) return;
    if (tapIdx == motions && iSelectIdx != none && Chosen() != none) {
        // Plays the chosen motion and not the marked one, which may be merely on trial and not
        // owned.
        IsOverLobby() ? scHousingMgr::Inst->SetPetAni(Chosen()) : PlayInRoom(Chosen());
    }
    TryClose();
}

// Picking something owned has saved it, so going back has to save as well.
void PopupAnimal::TouchCancle() {
    if (!GLOBAL::bTouch) return;
    // If the tab opened with item 2 and the owned item 4 was picked, 2 is chosen and saved again.
    // If item 5 was bought and nothing picked since, both values are 5 and nothing happens.
    if (Chosen() != iPreIdx) Choose(iPreIdx);
    TryClose();
}

} // namespace Common::Popup
