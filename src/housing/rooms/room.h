#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "global/housing_tables.h"

namespace housing {
class RoomPicture;
}

namespace Common::NewLobby {

class scPet;

// A bought room: its ten pieces of furniture, their purchase buttons and its animal.
class scRoom : public engine::Component {
public:
    // Stands for the animal where a piece's number is expected.
    static constexpr int animalItem = QF::Global::DEFINE::FURNITURE_SLOTS;

    engine::Ref<housing::RoomPicture> picture;
    QF::Global::DEFINE::BySlot<engine::Ref<engine::Object>> gBtns;
    engine::Ref<scPet> gPetNormal;
    // The animal has its second look while piece iSpType shows variant iSpIdx.
    int iSpType = 0;
    int iSpIdx = 0;

    void InitRoom(int theme);
    // Shows the purchase buttons; with `bTrue` the animal greets the player.
    void SetEditMode(bool bTrue);
    void BackToEditMode();

    // Both show the piece's selected variant. The first goes on to the next purchase button and the completion check.
    void SetFurniture(int piece);
    void SetFurniture2(int piece);

    // The completion check.
    void SetPet();
    void SetPetSkin();
    void SetPetAni(int motion);

    // The piece, or the animal, at a stage point.
    std::optional<int> ItemAt(engine::Vec2 stagePoint) const;
    // Where a piece, or the animal, is on the stage.
    engine::Vec2 PiecePoint(int piece) const;
    engine::Vec2 AnimalPoint() const;

    void TouchBuyBtn(int piece);
    void TouchSelectFurniture(int) {}

private:
    bool HasAnimal() const;
    void Complete();
    void PlacePurchaseButton(int piece);

    int iTheme = 0;
};

// Registers the templates of DEFINE::THEME_PATH, and those of the animals alone, DEFINE::ANIMAL_PATH.
void RegisterRooms();

} // namespace Common::NewLobby
