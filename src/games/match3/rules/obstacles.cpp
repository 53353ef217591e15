/*
 * Wears obstacles and jelly down under crushes, and lets fire spread. BlockCrush does the shared
 * counting of hits and calls OnBroken for what differs by kind, while jelly keeps its own count.
 * Weed's OnBroken and Grow communicate through the field's bCrush flag.
 */
#include "games/match3/rules/obstacles.h"

#include <utility>
#include <vector>

#include "games/match3/rules/field.h"

namespace match3 {
namespace {

constexpr int breakScore = 25;

bool CanCatchFire(const Slot& slot) {
    return !slot.block && !slot.Holds(ChipKind::Stone);
}

} // namespace

BlockInterface::BlockInterface(Slot& slot, ObstacleKind kind, int level) : kind(kind), level(level), slot(slot) {}

void BlockInterface::BlockCrush() {
    const int event = slot.field.session.eventCount;
    // Two neighbours crushed in one event cost a block one hit: the first stores the event's
    // number, and the second finds it there.
    if (level == 0 || std::exchange(eventCountBorn, event) == event) return;
    if (--level == 0) {
        // Set before OnBroken, so that IronChamber can replace it with its own single step.
        stepsToGo = Steps(0.25f);
        OnBroken();
        SlotGravity::Reshading(slot.field);
    }
    slot.field.Report({BoardEvent::Kind::ObstacleHit, slot.cell});
}

void Weed::OnBroken() {
    slot.field.bCrush = true;
    slot.field.session.setScore(breakScore);
}

void Weed::Grow(Field& field) {
    // Fire put out since the last call prevents this growth, and the flag is used up by it.
    if (std::exchange(field.bCrush, false)) return;

    // A cell beside two fires is listed twice, and so is twice as likely to catch.
    std::vector<Slot*> candidates;
    for (const Slot& slot : field.slots) {
        if (!slot.Has(ObstacleKind::Fire)) continue;
        for (Slot* beside : slot.neighbours)
            if (CanCatchFire(*beside)) candidates.push_back(beside);
    }
    if (candidates.empty()) return;

    Slot& caught = *field.rng.Pick(candidates);
    if (caught.GetChip()) caught.GetChip()->HideChip();
    caught.block = std::make_unique<Weed>(caught);
    SlotGravity::Reshading(field);
    field.Report({BoardEvent::Kind::FireGrew, caught.cell});
}

Branch::Branch(Slot& slot) : BlockInterface(slot, ObstacleKind::Fence) {
    // Counts as hit already, so the event running when the fence appears cannot break it.
    eventCountBorn = slot.field.session.eventCount;
}

void Branch::OnBroken() {
    slot.field.session.setScore(breakScore);
}

IronChamber::IronChamber(Slot& slot, int index)
    : BlockInterface(slot, ObstacleKind::Chamber),
      index(index),
      MirrorSide(QF::Util::Utils::MirrorSide(QF::Util::Utils::allSlidesInThisGame[index])) {}

void Jelly::JellyCrush() {
    // Resetting place.jelly destroys this object, so the slot is fetched first and no member is
    // touched afterwards.
    Slot& place = slot;
    if (--level == 0) place.jelly.reset();
    place.field.session.setScore(breakScore);
    place.field.Report({BoardEvent::Kind::JellyHit, place.cell});
}

} // namespace match3
