/*
 * Brings a room's picture, purchase buttons and animal in line with the shared GLOBAL tables, read
 * at iTheme. InitRoom comes first, since it sets that index for the other methods. After a
 * purchase or a change of variant, SetFurniture redraws the piece, moves the buttons to the pieces
 * now on offer, then runs the completion check in SetPet, which may call Complete and bring in the
 * animal. PiecePoint and AnimalPoint turn picture positions into stage points, and ItemAt goes the
 * other way.
 */
#include "housing/rooms/room.h"

#include "engine/render/view.h"
#include "engine/tween/tween.h"
#include "framework/framework.h"
#include "housing/art/animal_figure.h"
#include "housing/art/room_picture.h"
#include "housing/common/reveal.h"
#include "housing/lobby/lobby_screen.h"
#include "housing/rooms/pet.h"
#include "housing/rules/house_plan.h"
#include "housing/tutorial/tutorial.h"
#include "housing/world/effects.h"
#include "housing/world/housing_manager.h"

namespace Common::NewLobby {

using namespace housing;

// ItemAt returns the picture's pick unchanged, so a touch on the animal reads as animalItem only
// while both numbers agree.
static_assert(scRoom::animalItem == pickedAnimal);

void scRoom::InitRoom(int theme) {
    iTheme = theme;
    picture->Show(GLOBAL::iSelectedFurniture[theme]);
    SetPetSkin();
    if (HasAnimal()) gPetNormal->SetAnimaion2();
}

bool scRoom::HasAnimal() const {
    return GLOBAL::iSelectedPet[iTheme] != -1;
}

void scRoom::SetEditMode(bool bTrue) {
    const std::vector<int> offered = PiecesOnOffer(iTheme);
    for (int piece = 0; gBtns.Has(piece); ++piece) {
        const bool onOffer = std::ranges::count(offered, piece) > 0;
        if (onOffer) PlacePurchaseButton(piece);
        Show(*gBtns[piece], onOffer);
    }
    gPetNormal->speech->button->SetEnabled(true);
    if (bTrue && HasAnimal()) SoundMgr::SFX(VoiceOf(iTheme));
}

// Among the pieces now shown, so that no button covers a piece just bought. One already in sight glides there.
void scRoom::PlacePurchaseButton(int piece) {
    engine::Object& button = *gBtns[piece];
    // Picture and button have different parents, so the anchor goes through world space; the
    // button keeps its own z.
    const engine::Vec3 anchor = picture->object->ToWorld({picture->SlotAnchor(piece), 0});
    const engine::Vec3 at(engine::Vec2(button.Parent()->ToLocal(anchor)), button.position.z);
    engine::KillTweens(button);
    if (IsShown(button)) return void(engine::TweenMove(button, at, 0.2f));
    button.position = at;
}

void scRoom::BackToEditMode() {
    for (const auto& button : gBtns) Hide(*button);
    // The wardrobe is for the selected room's animal, and in the overview no room is selected.
    gPetNormal->speech->button->SetEnabled(false);
}

void scRoom::SetFurniture(int piece) {
    SetFurniture2(piece);
    SetEditMode(false);
    SetPet();
}

void scRoom::SetFurniture2(int piece) {
    // Starts from what is on show and replaces one entry, so the other pieces keep their present
    // look.
    Furnishing furnishing = picture->Shown();
    furnishing[piece] = GLOBAL::iSelectedFurniture[iTheme][piece];
    picture->Show(furnishing);
}

// Does nothing until the open count equals the number of slots. Complete runs only while
// bRoomCompeled is clear, and sets it; later calls just update the animal's look and save.
void scRoom::SetPet() {
    if (GLOBAL::iFurnitureOpenCnt[iTheme] != DEFINE::FURNITURE_SLOTS) return;
    if (!GLOBAL::bRoomCompeled[iTheme]) Complete();
    // The comparison is stored as 1 for the second look and 0 for the first. Either differs from
    // -1, so HasAnimal answers true from here on and SetPetSkin can show the animal.
    GLOBAL::iSelectedPet[iTheme] = GLOBAL::iSelectedFurniture[iTheme][iSpType] == iSpIdx;
    SetPetSkin();
    DataMgr::Inst->SaveAnimalData(iTheme);
    DataMgr::Inst->SaveRoomData(iTheme);
    DataMgr::Inst->SaveBalance();
}

void scRoom::Complete() {
    constexpr int starsForCompletion = 5;
    GLOBAL::bRoomCompeled[iTheme] = true;
    scHousingMgr::Inst->CompleteRoom(iTheme);
    scHousingMgr::Inst->CheckOpenGame(); // The stars below count towards a game's notice at the next purchase.
    GLOBAL::iNewStar += starsForCompletion;
    Eff::scEffMgr::Inst->GetStarEnd();
    scLobby::Inst->SetStar();
    GLOBAL::bShowAnimal = true;
}

void scRoom::SetPetSkin() {
    if (!HasAnimal()) return;
    Show(*gPetNormal->object);
    gPetNormal->SetPet();
    gPetNormal->SetComment();
}

void scRoom::SetPetAni(int motion) {
    if (!HasAnimal()) return;
    SetPetSkin();
    gPetNormal->SetAnimaion(motion, true);
}

std::optional<int> scRoom::ItemAt(engine::Vec2 stagePoint) const {
    const int item = picture->Pick(picture->object->ToLocal({stagePoint, 0}));
    return item == pickedNothing ? std::nullopt : std::optional(item);
}

engine::Vec2 scRoom::PiecePoint(int piece) const {
    return engine::StagePoint(*picture->object, {picture->SlotAnchor(piece), 0});
}

engine::Vec2 scRoom::AnimalPoint() const {
    const RoomAnimal& animal = picture->Animal();
    return engine::StagePoint(*picture->object, {(animal.HeadPoint() + animal.SeatPoint()) / 2.f, 0});
}

void scRoom::TouchBuyBtn(int piece) {
    if (GLOBAL::LobbyMode != DEFINE::LOBBY_MODE::ROOM_EDIT || GLOBAL::bPopupShow) return;
    SoundMgr::CLICK();
    // In the tutorial a touch that AdvanceAt does not accept ends here, and no tooltip opens.
    if (GLOBAL::bNewTuto && !Tuto::AdvanceAt({3, 6, 11, 14})) return;
    scHousingMgr::Inst->SetPriceToolTip(PiecePoint(piece), piece);
}

} // namespace Common::NewLobby
