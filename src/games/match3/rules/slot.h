#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "games/match3/rules/obstacles.h"
#include "games/match3/rules/slot_for_chip.h"
#include "games/match3/rules/slot_gravity.h"

namespace match3 {

struct Portal;

// The tile of a lit cell. It does nothing; the light goal counts them.
struct scLight {};

// One cell of the board, with everything that lies in it. Its parts and its neighbours point at it, so it never moves.
class Slot {
public:
    Slot(Field& field, Cell cell, engine::Vec2 position) : field(field), cell(cell), position(position) {}

    Field& field;
    const Cell cell;
    const engine::Vec2 position; // From the middle of the board.

    SlotForChip slotForChip{*this};
    SlotGravity slotGravity{*this};
    std::unique_ptr<BlockInterface> block;
    std::optional<Jelly> jelly;
    std::optional<scLight> _light;
    const Portal* portal = nullptr;

    bool generator = false;
    bool teleportTarget = false;
    bool sugarDropSlot = false;

    std::vector<Slot*> neighbours; // Those that exist, clockwise from the top.

    // Finds its neighbours, once all cells exist.
    void Initialize();
    // The neighbour on that side, or null.
    Slot* operator[](Side side) const { return nearSlot[static_cast<int>(side)]; }

    Chip* GetChip() const { return slotForChip.GetChip(); }
    void SetChip(std::unique_ptr<Chip> chip) { slotForChip.SetChip(std::move(chip)); }
    // A path's or the hammer's hit: on the chip, on the jelly, and on whatever stands around the cell.
    void CrushChip();

    int Colour() const { return GetChip() ? GetChip()->id : Chip::noColour; }
    bool Holds(ChipKind kind) const { return GetChip() && GetChip()->chipType == kind; }
    bool Has(ObstacleKind kind) const { return block && block->kind == kind; }
    bool IsLit() const { return _light.has_value(); }
    bool IsPortal() const { return portal != nullptr; }
    // Chips may rest here and fall through.
    bool HasGravity() const { return !block || block->level == 0; }
    bool IsFree() const { return !GetChip() && HasGravity(); }
    bool GetShadow() const { return slotGravity.shadow; }
    // A chip stands above it, with nothing to keep it from falling in.
    bool GetChipShadow() const;

private:
    std::array<Slot*, 9> nearSlot{}; // By Side.
};

} // namespace match3
