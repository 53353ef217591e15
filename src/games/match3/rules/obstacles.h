#pragma once

#include "games/match3/rules/grid.h"

namespace match3 {

class Field;
class Slot;

enum class ObstacleKind { Block, Fire, Fence, Chamber };

// Something that occupies a cell, so that chips fall neither into it nor through it, until crushes wear it down.
class BlockInterface {
public:
    BlockInterface(Slot& slot, ObstacleKind kind, int level = 1);
    virtual ~BlockInterface() = default;

    const ObstacleKind kind;
    int level;         // Hits left. At 0 it is crumbling, and chips pass.
    int stepsToGo = 0; // Of its crumbling.

    // Takes a hit, unless this event has hit it already.
    void BlockCrush();

    // Whether it is hit by the crush of a cell that has it on that side.
    virtual bool CanBeCrushedByNearSlot(Side) const { return true; }

protected:
    virtual void OnBroken() {}

    Slot& slot;
    int eventCountBorn = -1; // The event of the last hit.
};

// A stone block of one to three hits.
class Block : public BlockInterface {
public:
    Block(Slot& slot, int level) : BlockInterface(slot, ObstacleKind::Block, level) {}
};

// Fire, which spreads after every move that puts none out.
class Weed : public BlockInterface {
public:
    explicit Weed(Slot& slot) : BlockInterface(slot, ObstacleKind::Fire) {}

    static void Grow(Field& field);

private:
    void OnBroken() override;
};

// A fence, which holds a chip in place and takes the first crush meant for it.
class Branch : public BlockInterface {
public:
    explicit Branch(Slot& slot);

    bool CanBeCrushedByNearSlot(Side) const override { return false; }

private:
    void OnBroken() override;
};

// Opens only to a crush in front of its door. Index 0 has the door on top; the others follow clockwise.
class IronChamber : public BlockInterface {
public:
    IronChamber(Slot& slot, int index);

    const int index;

    bool CanBeCrushedByNearSlot(Side side) const override { return side == MirrorSide; }

private:
    void OnBroken() override { stepsToGo = 1; }

    Side MirrorSide;
};

// Lies under a cell's chip, and loses a layer to every crush of the cell.
class Jelly {
public:
    Jelly(Slot& slot, int level) : level(level), slot(slot) {}

    int level; // Layers left.

    // The jelly no longer exists when this returns from taking its last layer.
    void JellyCrush();

private:
    Slot& slot;
};

} // namespace match3
