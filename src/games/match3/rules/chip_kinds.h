#pragma once

#include <array>

#include "games/match3/rules/chip.h"

namespace match3 {

// A coloured chip, which can be joined into paths.
class SimpleChip : public Chip {
public:
    SimpleChip(Field& field, int id, ChipKind kind = ChipKind::Simple) : Chip(field, kind, id) {}

protected:
    int DestroyChipFunction() override;
};

// Takes every chip along three lines with it.
class PrismChip : public SimpleChip {
public:
    PrismChip(Field& field, int id, bool isUpFacing) : SimpleChip(field, id, ChipKind::Prism), isUpFacing(isUpFacing) {}

    const bool isUpFacing;

    std::array<Side, 3> Trajectories() const;

private:
    void OnDestroyed() override { KillChipsInTrajectory(); }
    void KillChipsInTrajectory();
};

// Takes another colour at every turn end but its first.
class GlassBoxChip : public SimpleChip {
public:
    // With noColour it picks one.
    GlassBoxChip(Field& field, int id);

    void OnTurnOver() override;

private:
    void ChangeColor();

    bool doBlockChange = true; // Sits out the next turn end.
};

// Falls like any chip, but breaks only when something is crushed beside it.
class StoneChip : public Chip {
public:
    explicit StoneChip(Field& field) : Chip(field, ChipKind::Stone, noColour) {}

private:
    int DestroyChipFunction() override;
};

// Cannot be destroyed; leaves the board when it comes to rest on an exit.
class SugarChip : public Chip {
public:
    explicit SugarChip(Field& field) : Chip(field, ChipKind::Sugar, noColour) { destroyable = false; }

    void OnResting() override;

private:
    int DestroyChipFunction() override;
};

// Explodes at its third turn end, or when it is hit, and takes its neighbours' chips with it.
class Bomb : public Chip {
public:
    enum class STAGE { UNLIT, LIT, BOOM };

    explicit Bomb(Field& field) : Chip(field, ChipKind::Bomb, noColour) {}

    STAGE stage = STAGE::UNLIT;

    void OnTurnOver() override;

private:
    int DestroyChipFunction() override;
    void OnDestroyed() override;

    bool doBlockChange = true; // Sits out the next turn end.
};

// Each puts a new chip above an empty cell, to fall into it.
void GetNewSimpleChip(Slot& slot, int id);
void GetNewPrismChip(Slot& slot, int id, bool isUp);
void GetNewGlassBox(Slot& slot, int id = Chip::noColour);
void GetNewStone(Slot& slot);
void GetSugarChip(Slot& slot);
void GetNewSimpleBomb(Slot& slot);

} // namespace match3
