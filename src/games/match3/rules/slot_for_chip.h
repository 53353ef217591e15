#pragma once

#include <memory>

#include "games/match3/rules/chip.h"

namespace match3 {

// The part of a cell that holds its chip. The chip's `parentSlot` points back here.
class SlotForChip {
public:
    explicit SlotForChip(Slot& slot) : slot(slot) {}

    Slot& slot;

    // The cell's neighbour on that side, or null.
    Slot* operator[](Side side) const;

    Chip* GetChip() const { return chip.get(); }
    // Takes a new chip, or one that has left another cell.
    void SetChip(std::unique_ptr<Chip> newChip);
    void CrushChip();

private:
    friend std::unique_ptr<Chip> Chip::ParentRemove();

    std::unique_ptr<Chip> chip;
};

} // namespace match3
