#include "games/match3/rules/slot.h"

#include <cassert>

#include "games/match3/rules/field.h"

namespace match3 {
namespace {

constexpr int jellyScore = 25;

} // namespace

void Slot::Initialize() {
    for (const Side side : QF::Util::Utils::allSides)
        nearSlot[static_cast<int>(side)] = field.GetSlot(Neighbour(cell, side));
    for (const Side side : QF::Util::Utils::allSlidesInThisGame)
        if (Slot* beside = (*this)[side]) neighbours.push_back(beside);
}

bool Slot::GetShadow() const {
    for (const Slot* slot = this; slot && slot->HasGravity(); slot = (*slot)[Side::Top])
        if (slot->generator || slot->teleportTarget) return false;
    return true;
}

void Slot::SetChip(std::unique_ptr<Chip> newChip) {
    assert(!chip);
    chip = std::move(newChip);
    chip->parentSlot = this;
}

void Slot::CrushChip() {
    if (chip) chip->DestroyChip();
    if (jelly > 0) JellyCrush();
    if (!block) field.BlockCrush(*this);
}

void Slot::JellyCrush() {
    --jelly;
    field.session.setScore(jellyScore);
    field.Report({BoardEvent::Kind::JellyHit, cell});
}

bool Slot::GravityReaction() {
    if (!chip || Has(ObstacleKind::Fence)) return false;
    if (chip->offset.x != 0 && chip->offset.y != 0) return false; // In the middle of a slide.

    Slot* lower = (*this)[Side::Bottom];
    if (!lower || !lower->IsFree()) lower = FindSlide();
    if (lower) HandChipTo(*lower);
    return lower != nullptr;
}

Slot* Slot::FindSlide() const {
    const Slot* below = (*this)[Side::Bottom];
    const bool supported = !below || (below->chip && !below->chip->move);
    if (chip->move || !supported) return nullptr;

    Slot* left = (*this)[Side::BottomLeft];
    Slot* right = (*this)[Side::BottomRight];
    if (left && !left->TakesSlides()) left = nullptr;
    if (right && !right->TakesSlides()) right = nullptr;
    // Chance is drawn only for a real choice; idle steps must not change what a seed deals.
    if (left && right) return field.rng.Chance(0.5f) ? left : right;
    return left ? left : right;
}

// Only the top cell of a column that nothing feeds is filled from the side.
bool Slot::TakesSlides() const {
    if (!IsFree() || portal) return false;
    const Slot* above = (*this)[Side::Top];
    return (!above || !above->HasGravity()) && GetShadow();
}

void Slot::HandChipTo(Slot& lower) {
    chip->offset += position - lower.position;
    lower.SetChip(std::move(chip));
}

} // namespace match3
