#pragma once

namespace match3 {

class Field;
class Slot;

// The part of a cell that passes its chip downwards: straight where it can, and otherwise by a diagonal slide.
class SlotGravity {
public:
    explicit SlotGravity(Slot& slot) : slot(slot) {}

    bool shadow = false; // No chip can reach the cell from straight above, so it is filled from the side.

    // Due whenever an obstacle takes or frees a cell.
    static void Reshading(Field& field);
    // Hands the chip on, if it can. Returns whether it did.
    bool GravityReaction();

private:
    void Shading();
    Slot* FindSlide() const;

    Slot& slot;
};

} // namespace match3
