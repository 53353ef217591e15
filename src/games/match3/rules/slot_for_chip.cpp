/*
 * Owns the cell's chip and keeps its back pointer in step.
 */
#include "games/match3/rules/slot_for_chip.h"

#include <cassert>

#include "games/match3/rules/slot.h"

namespace match3 {

Slot* SlotForChip::operator[](Side side) const {
    return slot[side];
}

void SlotForChip::SetChip(std::unique_ptr<Chip> newChip) {
    assert(!chip);
    chip = std::move(newChip);
    // newChip is empty after the move, so the link goes through chip.
    chip->parentSlot = this;
}

void SlotForChip::CrushChip() {
    if (chip) chip->DestroyChip();
}

} // namespace match3
