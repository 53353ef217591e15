#include "games/match3/rules/slot_gravity.h"

#include "games/match3/rules/field.h"

namespace match3 {
namespace {

// Only the top cell of a column that nothing feeds is filled from the side.
bool TakesSlides(const Slot* slot) {
    if (!slot || !slot->IsFree() || slot->IsPortal() || !slot->GetShadow() || slot->GetChipShadow()) return false;
    const Slot* above = (*slot)[Side::Top];
    return !above || !above->HasGravity();
}

} // namespace

void SlotGravity::Reshading(Field& field) {
    for (Slot& slot : field.slots) slot.slotGravity.Shading();
}

void SlotGravity::Shading() {
    shadow = true;
    for (const Slot* above = &slot; shadow && above && above->HasGravity(); above = (*above)[Side::Top])
        shadow = !above->generator && !above->teleportTarget;
}

bool SlotGravity::GravityReaction() {
    Chip* chip = slot.GetChip();
    if (!chip || slot.Has(ObstacleKind::Fence)) return false;
    if (chip->offset.x != 0 && chip->offset.y != 0) return false; // In the middle of a slide.

    Slot* lower = slot[Side::Bottom];
    if (!lower || !lower->IsFree()) lower = FindSlide();
    if (!lower) return false;
    chip->offset += slot.position - lower->position;
    lower->SetChip(chip->ParentRemove());
    return true;
}

Slot* SlotGravity::FindSlide() const {
    const Slot* below = slot[Side::Bottom];
    const bool supported = !below || (below->GetChip() && !below->GetChip()->move);
    if (slot.GetChip()->move || !supported) return nullptr;

    Slot* left = TakesSlides(slot[Side::BottomLeft]) ? slot[Side::BottomLeft] : nullptr;
    Slot* right = TakesSlides(slot[Side::BottomRight]) ? slot[Side::BottomRight] : nullptr;
    // Chance is drawn only for a real choice; idle steps must not change what a seed deals.
    if (left && right) return slot.field.rng.Chance(0.5f) ? left : right;
    return left ? left : right;
}

} // namespace match3
