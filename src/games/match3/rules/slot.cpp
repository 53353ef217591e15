/*
 * Links a cell to its neighbours, then uses those links to pass on hits and to look upwards for
 * chips.
 */
#include "games/match3/rules/slot.h"

#include "games/match3/rules/field.h"

namespace match3 {

void Slot::Initialize() {
    for (const Side side : QF::Util::Utils::allSides) nearSlot[static_cast<int>(side)] = field.GetNearSlot(cell, side);
    for (const Side side : QF::Util::Utils::allSlidesInThisGame)
        if (Slot* beside = (*this)[side]) neighbours.push_back(beside);
}

void Slot::CrushChip() {
    slotForChip.CrushChip();
    if (jelly) jelly->JellyCrush();
    if (!block) field.BlockCrush(*this);
}

bool Slot::GetChipShadow() const {
    // The walk ends at the board's edge or at the first cell that blocks falling.
    for (const Slot* above = (*this)[Side::Top]; above && above->HasGravity(); above = (*above)[Side::Top])
        if (above->GetChip()) return true;
    return false;
}

} // namespace match3
