#pragma once

#include "engine/ui/button.h"
#include "global/table.h"

namespace housing {
class AnimalFigure;
}

// An animal's speech bubble, which hints at what it lacks and leads to that tab of the wardrobe.
class scAnimalSpeech : public engine::Component {
public:
    enum Kind { wantsAccessory, wantsMotion, content, kindCount };

    engine::Ref<engine::Object> gBG;
    QF::Global::Table<engine::Ref<engine::Object>, kindCount> gType;
    engine::Ref<engine::Button> button;

    void SetMotion(int idx);
    void Commentoff();
    void TouchComment();

private:
    int iIdx = wantsAccessory;
};

namespace Common::NewLobby {

// Dresses and moves an animal's figure, in its room or in the wardrobe, as the shared state says.
class scPet : public engine::Component {
public:
    explicit scPet(housing::AnimalFigure& figure);

    engine::Ref<housing::AnimalFigure> figure;
    engine::Ref<scAnimalSpeech> speech; // Only in a room.

    int GetIdx() const { return iIdx; }
    // Puts on the accessory that is worn.
    void SetPet();
    // Plays a motion, or with `bTrue` clear sits still.
    void SetAnimaion(int idx, bool bTrue);
    void SetAnimaionPreview(int idx, bool bTrue);
    // Plays one of the bought motions, at random.
    void SetAnimaion2();
    void SetComment();

private:
    int iIdx;
};

} // namespace Common::NewLobby
