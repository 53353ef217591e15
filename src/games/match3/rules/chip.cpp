/*
 * Moves a chip towards its cell's centre step by step, and takes it off the board when it is
 * crushed or burnt. A crushed chip passes from its cell to the field's `leaving` list, where it
 * counts down its steps until FinishDestruction; a burnt one skips that list and is gone at once.
 * Two session counters follow this: `gravity` is raised while a chip moves and `matching` while
 * one is being destroyed, so each raise needs its matching drop.
 */
#include "games/match3/rules/chip.h"

#include <algorithm>

#include "games/match3/rules/field.h"

namespace match3 {
namespace {

// In stage units and seconds.
constexpr float startVelocity = 500;
constexpr float acceleration = 5000;
constexpr float velocityLimit = 25000;

constexpr engine::Vec2 centre{0, 0};

} // namespace

// A new chip starts with `move` true, so it is counted in `gravity` here; SetMoving takes it out
// again.
Chip::Chip(Field& field, ChipKind chipType, int id)
    : chipType(chipType), id(id), movementID(field.session.GetMovementID()), field(field) {
    ++field.session.gravity;
}

Slot& Chip::GetSlot() const {
    return parentSlot->slot;
}

void Chip::DestroyChip() {
    if (!destroyable || destroing) return;
    // An obstacle takes the hit and the chip stays whole. Sugar is exempt, so an obstacle on its
    // cell cannot hold it back.
    if (chipType != ChipKind::Sugar && GetSlot().block) {
        GetSlot().block->BlockCrush();
        return;
    }
    CountAsCollected();
    ++field.session.matching;
    stepsToGo = DestroyChipFunction();
    // The cell is empty from here on, but `parentSlot` still points to it, which is why GetSlot
    // works until the destruction ends.
    field.leaving.push_back(ParentRemove());
    field.Report({BoardEvent::Kind::ChipCrushed, GetSlot().cell, this});
}

void Chip::FinishDestruction() {
    OnDestroyed();
    --field.session.matching;
    field.Report({BoardEvent::Kind::ChipGone, GetSlot().cell, this});
}

void Chip::HideChip() {
    if (destroing) return;
    CountAsCollected();
    field.Report({BoardEvent::Kind::ChipBurnt, GetSlot().cell, this});
    // The returned owner is dropped at once, which deletes this chip, so nothing may touch a
    // member after this line.
    ParentRemove();
}

std::unique_ptr<Chip> Chip::ParentRemove() {
    return std::move(parentSlot->chip);
}

void Chip::CountAsCollected() {
    destroing = true;
    SetMoving(false);
    if (id != noColour) --field.session.countOfEachTargetCount[id];
}

bool Chip::IsMatcheble() const {
    if (id == noColour || destroing) return false;
    if (field.session.gravity == 0) return true;
    if (move || offset != centre) return false;
    return std::ranges::none_of(QF::Util::Utils::straightSides, [&](Side side) {
        const Slot* beside = (*parentSlot)[side];
        return beside && beside->IsFree() && !beside->GetShadow();
    });
}

bool Chip::Update() {
    // A chip that is off centre but not yet moving waits while anything is being destroyed. It
    // still returns true, so the board counts as busy.
    if (!move && (offset == centre || field.session.matching > 0)) return offset != centre;
    // Landing is reported one step after the glide reaches the centre, so a chip handed on in
    // between goes on without landing.
    if (offset == centre) {
        SetMoving(false);
        field.Report({BoardEvent::Kind::ChipLanded, GetSlot().cell, this});
    } else {
        Glide();
    }
    return true;
}

// Straight or at 45 degrees towards the centre.
void Chip::Glide() {
    if (!move) velocity = startVelocity;
    SetMoving(true);
    velocity = std::min(velocity + acceleration * stepSeconds, velocityLimit);

    const float stride = velocity * stepSeconds;
    if (std::abs(offset.x) < stride) offset.x = 0;
    if (std::abs(offset.y) < stride) offset.y = 0;
    // A chip that is handed on as it arrives keeps its speed.
    if (offset == centre) GetSlot().slotGravity.GravityReaction();
    // Tested again because GravityReaction may have changed the offset, and a zero vector cannot
    // be normalized.
    if (offset != centre) offset -= glm::normalize(glm::sign(offset)) * stride;
}

void Chip::SetMoving(bool moving) {
    // The difference of the two flags is 1, 0 or -1, so repeated calls with the same value do not
    // count the chip twice.
    field.session.gravity += moving - move;
    move = moving;
    if (!moving) velocity = 0;
}

} // namespace match3
