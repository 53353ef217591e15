#pragma once

#include <memory>

#include "games/match3/rules/slot.h"

// The three ways in which a chip reaches a cell other than by falling. Each Update runs one step, and returns whether
// it has a chip to deliver, now or shortly.
namespace match3 {

// Lets one chip through every `delay` steps.
class ChipThrottle {
public:
    static constexpr int delay = Steps(0.15f);

    // Whether a chip may pass at that step; if so, the delay begins anew.
    bool Admit(int now);

private:
    int lastTime = -delay;
};

// Makes a new chip whenever its cell is empty.
class SlotGenerator {
public:
    explicit SlotGenerator(Slot& slot) : slot(slot) {}

    bool Update();

private:
    void CreateChip();

    Slot& slot;
    ChipThrottle throttle;
};

// Carries a chip that rests in its cell to the top of another column.
class SlotTeleport {
public:
    // Marks its target as fed from above.
    SlotTeleport(Slot& slot, int targetID);

    Slot& slot;
    Slot& target;

    bool Update();

private:
    ChipThrottle throttle;
};

// One end of the pair of portals with that index.
struct Portal {
    const int Index;
    Slot& LivingSlot;
};

struct PortalOut : Portal {
    static constexpr int INTERVAL = Steps(0.1f);

    bool CanAcceptBlock() const { return LivingSlot.IsFree(); }
    // Ends a transfer: the entry's chip appears in this cell.
    void CoTransportChip(Slot& entry) const;
};

// Swallows the chip in its cell whenever the exit is free.
class PortalIn : public Portal {
public:
    PortalIn(int index, Slot& entry, Slot& exit) : Portal{index, entry}, portalOut{{index, exit}} {}

    PortalOut portalOut;

    bool Update();
    // From 0 to 1 while a chip is on its way.
    float Progress() const { return static_cast<float>(stepsUnderway) / PortalOut::INTERVAL; }

private:
    // One step of the transfer.
    void TeleportBlock();

    int stepsUnderway = 0;
};

} // namespace match3
