#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "games/match3/rules/session_counters.h"

namespace match3 {

class Field;
class Slot;
class SlotForChip;

enum class ChipKind { Simple, Prism, GlassBox, Stone, Sugar, Bomb };

// One piece on the board. A cell owns it, and it glides to that cell's centre on its own. The kinds, which differ in
// how they are destroyed, are in chip_kinds.h.
class Chip {
public:
    static constexpr int noColour = -1;
    static constexpr float dropHeight = 85; // A new chip falls into its cell from this far above.

    Chip(Field& field, ChipKind chipType, int id);
    virtual ~Chip() = default;

    const ChipKind chipType;
    int id;                             // Its colour, or noColour.
    int movementID;                     // Tells chips apart; renewed when a shuffle moves the chip.
    SlotForChip* parentSlot = nullptr;  // While it is being destroyed, the holder that it has left.
    engine::Vec2 offset{0, dropHeight}; // From its cell's centre.
    bool move = true;
    float velocity = 1;
    bool destroyable = true;
    bool destroing = false;
    int stepsToGo = 0;                                    // Of its destruction.
    std::vector<std::pair<const Slot*, int>> carriedFrom; // Portals and teleports it has left by, and in which event.

    Slot& GetSlot() const;

    // Begins its destruction, unless an obstacle in its cell takes the hit.
    void DestroyChip();
    void FinishDestruction();

    // Removes it at once, as fire does. The chip no longer exists when this returns.
    void HideChip();
    // Its holder lets go of it, and the caller owns it.
    std::unique_ptr<Chip> ParentRemove();

    // Coloured, at rest, and with no chip about to drop in beside it. Nothing calls it.
    bool IsMatcheble() const;

    // One step of motion. Returns whether it did anything but rest.
    bool Update();

    virtual void OnResting() {}
    virtual void OnTurnOver() {}

protected:
    // The kind's share of the destruction: the start, which returns the steps that it takes, and the end.
    virtual int DestroyChipFunction() = 0;
    virtual void OnDestroyed() {}

    Field& field;

private:
    void Glide();
    void SetMoving(bool moving);
    void CountAsCollected();
};

} // namespace match3
