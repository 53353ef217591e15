#pragma once

#include <memory>

#include "games/match3/rules/slot.h"

// The three ways in which a chip reaches a cell other than by falling. Each Update runs one step, and returns whether
// it has a chip to deliver, now or shortly.
namespace match3 {

// Makes a new chip whenever its cell is empty.
class SlotGenerator {
public:
    explicit SlotGenerator(Slot& slot) : slot(slot) {}

    bool Update();

private:
    std::unique_ptr<Chip> CreateChip();

    Slot& slot;
    int readyAt = 0;
};

// Carries a chip that rests in its cell to the top of another column.
class SlotTeleport {
public:
    SlotTeleport(Slot& slot, Slot& target) : slot(slot), target(target) {}

    Slot& slot;
    Slot& target;

    bool Update();

private:
    int readyAt = 0;
};

struct PortalOut {
    static constexpr int INTERVAL = Steps(0.1f);

    Slot& LivingSlot;

    bool CanAcceptBlock() const { return LivingSlot.IsFree(); }
};

// Swallows the chip in its cell whenever the exit is free.
class PortalIn {
public:
    PortalIn(int index, Slot& entry, Slot& exit) : Index(index), LivingSlot(entry), portalOut{exit} {}

    const int Index;
    Slot& LivingSlot;
    PortalOut portalOut;

    bool Update();

    // From 0 to 1 while a chip is on its way.
    float Progress() const { return static_cast<float>(stepsUnderway) / PortalOut::INTERVAL; }

private:
    int stepsUnderway = 0;
};

} // namespace match3
