/*
 * Gives each kind of chip its own destruction, its reaction to a turn end and its behaviour at
 * rest. DestroyChipFunction runs as a destruction begins and returns its length in steps;
 * OnDestroyed runs when those steps are over, and there prisms and bombs hit further chips. Such
 * hits go through DestroyChip again, so chain reactions spread over several steps instead of
 * recursing.
 */
#include "games/match3/rules/chip_kinds.h"

#include <utility>

#include "games/match3/rules/field.h"

namespace match3 {
namespace {

constexpr int stoneScore = 50;
constexpr int sugarScore = 200;

} // namespace

int SimpleChip::DestroyChipFunction() {
    // A target colour is worth 100 and another colour 50.
    field.session.setScore(field.BaseScore(id));
    return Steps(0.1f);
}

std::array<Side, 3> PrismChip::Trajectories() const {
    if (isUpFacing) return {Side::Top, Side::BottomRight, Side::BottomLeft};
    return {Side::TopRight, Side::Bottom, Side::TopLeft};
}

void PrismChip::KillChipsInTrajectory() {
    // Each walk starts at the cell next to the prism's own and ends at the first missing cell, so
    // a gap in the board shields what lies beyond it.
    for (const Side side : Trajectories())
        for (Slot* slot = (*parentSlot)[side]; slot; slot = (*slot)[side])
            if (slot->GetChip()) slot->GetChip()->DestroyChip();
}

GlassBoxChip::GlassBoxChip(Field& field, int id) : SimpleChip(field, id, ChipKind::GlassBox) {
    if (id == noColour) ChangeColor();
}

void GlassBoxChip::OnTurnOver() {
    // The exchange returns the old flag and clears it, so this is true just once, at the chip's
    // first turn end.
    if (std::exchange(doBlockChange, false)) return;
    ChangeColor();
    field.Report({BoardEvent::Kind::ChipChanged, GetSlot().cell, this});
}

void GlassBoxChip::ChangeColor() {
    const int colours = field.profile.chipCount;
    const bool hasOneOfThem = id >= 0 && id < colours;
    // A valid colour is moved round the ring: with 4 colours, colour 2 and a draw of 3 give (2 +
    // 3) % 4 = 1. Without a valid colour, one is drawn outright.
    id = hasOneOfThem ? (id + field.rng.Range(1, colours)) % colours : field.rng.Below(colours);
}

int StoneChip::DestroyChipFunction() {
    field.session.setScore(stoneScore);
    return Steps(0.1f);
}

void SugarChip::OnResting() {
    if (!GetSlot().sugarDropSlot) return;
    --field.session.targetSugarDropsCount;
    --field.session.targetSugarDrops;
    // DestroyChip refuses a chip that is not destroyable, so the flag must be set first. The chip
    // then leaves its cell, which keeps the counters above from dropping twice for it.
    destroyable = true;
    DestroyChip();
}

int SugarChip::DestroyChipFunction() {
    field.session.setScore(sugarScore);
    return Steps(0.2f);
}

void Bomb::OnTurnOver() {
    if (std::exchange(doBlockChange, false)) return;
    // The first turn end clears the flag, the second lights the fuse and the third explodes the
    // bomb.
    if (stage == STAGE::LIT) {
        DestroyChip();
        return;
    }
    stage = STAGE::LIT;
    field.Report({BoardEvent::Kind::ChipChanged, GetSlot().cell, this});
}

int Bomb::DestroyChipFunction() {
    stage = STAGE::BOOM;
    // With one step to go, the blast comes in the next round of destructions, not inside the call
    // that set it off.
    return 1;
}

void Bomb::OnDestroyed() {
    for (Slot* slot : GetSlot().neighbours)
        if (slot->GetChip()) slot->GetChip()->DestroyChip();
}

void GetNewSimpleChip(Slot& slot, int id) {
    slot.SetChip(std::make_unique<SimpleChip>(slot.field, id));
}

void GetNewPrismChip(Slot& slot, int id, bool isUp) {
    slot.SetChip(std::make_unique<PrismChip>(slot.field, id, isUp));
}

void GetNewGlassBox(Slot& slot, int id) {
    slot.SetChip(std::make_unique<GlassBoxChip>(slot.field, id));
}

void GetNewStone(Slot& slot) {
    slot.SetChip(std::make_unique<StoneChip>(slot.field));
}

void GetSugarChip(Slot& slot) {
    slot.SetChip(std::make_unique<SugarChip>(slot.field));
}

void GetNewSimpleBomb(Slot& slot) {
    slot.SetChip(std::make_unique<Bomb>(slot.field));
}

} // namespace match3
