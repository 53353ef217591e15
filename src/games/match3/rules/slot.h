#pragma once

#include <array>
#include <memory>
#include <vector>

#include "games/match3/rules/chip.h"
#include "games/match3/rules/obstacles.h"

namespace match3 {

// One cell of the board, with everything that lies in it.
class Slot {
public:
    Slot(Field& field, Cell cell, engine::Vec2 position) : field(field), cell(cell), position(position) {}

    Field& field;
    const Cell cell;
    const engine::Vec2 position; // From the middle of the board.

    std::unique_ptr<Chip> chip;
    std::unique_ptr<BlockInterface> block;
    int jelly = 0; // Layers.
    bool light = false;

    bool generator = false;
    bool teleportTarget = false;
    bool portal = false;
    bool sugarDropSlot = false;

    std::vector<Slot*> neighbours; // Those that exist, clockwise from the top.

    // Finds its neighbours, once all cells exist.
    void Initialize();

    // The neighbour on that side, or null.
    Slot* operator[](Side side) const { return nearSlot[static_cast<int>(side)]; }

    int Colour() const { return chip ? chip->id : Chip::noColour; }
    bool Holds(ChipKind kind) const { return chip && chip->kind == kind; }
    bool Has(ObstacleKind kind) const { return block && block->kind == kind; }

    // Chips may rest here and fall through.
    bool HasGravity() const { return !block || block->level == 0; }
    bool IsFree() const { return !chip && HasGravity(); }

    // No chip can reach it from straight above.
    bool GetShadow() const;

    // Takes a new chip, or one that has left another cell.
    void SetChip(std::unique_ptr<Chip> newChip);

    // A path's or the hammer's hit: on the chip, on the jelly, and on whatever stands around the cell.
    void CrushChip();

    // Hands its chip to the cell below, or lets it slide. Returns whether it did.
    bool GravityReaction();

private:
    Slot* FindSlide() const;
    bool TakesSlides() const;
    void HandChipTo(Slot& lower);
    void JellyCrush();

    std::array<Slot*, 9> nearSlot{}; // By Side.
};

} // namespace match3
