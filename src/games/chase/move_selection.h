#pragma once

#include "games/chase/cell.h"

namespace Game::Chaser {

class ChaserGameControl;

// The pulsing mark, and the button, on a cell that the player may move to.
class ChaserPlayerMoveSelection : public engine::Component {
public:
    Ref<ChaserCellData> linkedCell;
    Ref<ChaserGameControl> controller;
    Ref<Object> mark;

    void processClick();

    // The button goes at once; the mark shrinks away.
    void Withdraw();
};

// The layouts of a selector whose component is in place: a paw for a free cell, a ring round whatever else is there.
void LayOutPlainSelector(Object& root);
void LayOutSpecialSelector(Object& root);

} // namespace Game::Chaser
