/*
 * Delivers chips by generator, teleport and portal. The field calls each Update once per falling
 * step; a true result keeps the board busy even while a delay is still running. Teleports and
 * portals share MayLeave and Carry, which note on the chip where it left and in which event.
 * Generators and teleports are paced by a throttle, portals by counting the steps of a transfer.
 */
#include "games/match3/rules/chip_sources.h"

#include <algorithm>

#include "games/match3/rules/chip_kinds.h"
#include "games/match3/rules/field.h"

namespace match3 {
namespace {

// Slides can lead from an exit back to its entry. A chip takes each way once a move, or it could go round for ever.
bool MayLeave(const Slot& from) {
    // The event number is part of the key, so the same way opens again once `eventCount` has moved
    // on.
    const std::pair<const Slot*, int> way(&from, from.field.session.eventCount);
    return from.GetChip() && std::ranges::count(from.GetChip()->carriedFrom, way) == 0;
}

void Carry(Slot& from, Slot& to, engine::Vec2 offset) {
    // Noted before the chip changes hands, because afterwards `from` has no chip to write to.
    from.GetChip()->carriedFrom.emplace_back(&from, from.field.session.eventCount);
    to.SetChip(from.GetChip()->ParentRemove());
    to.GetChip()->offset = offset;
    to.field.Report({BoardEvent::Kind::ChipCarried, from.cell, to.GetChip()});
}

} // namespace

bool ChipThrottle::Admit(int now) {
    // `lastTime` starts at minus the delay, so a chip may pass even at step 0.
    if (now - lastTime < delay) return false;
    lastTime = now;
    return true;
}

bool SlotGenerator::Update() {
    if (slot.GetChip() || slot.block) return false;
    if (throttle.Admit(slot.field.Now())) CreateChip();
    return true;
}

void SlotGenerator::CreateChip() {
    Field& field = slot.field;
    const LevelProfile& level = field.profile;
    SessionCounters& session = field.session;
    // Sugar is drawn apart from the other kinds, while some is still owed and not during the first
    // filling.
    if (session.creatingSugarTask > 0 && !session.firstChipGeneration && field.rng.Chance(level.sugarPortion)) {
        --session.creatingSugarTask;
        return GetSugarChip(slot);
    }

    float draw = field.rng.Unit();
    // Each call takes its portion off the same draw, so the order of the tests matters. With
    // portions of 0.2 for glass boxes and 0.3 for stones, a draw of 0.4 falls to 0.2, then to
    // -0.1, and makes a stone.
    const auto fallsIn = [&](float portion) { return (draw -= portion) < 0; };
    if (fallsIn(level.glassBoxPortion)) return GetNewGlassBox(slot);
    if (fallsIn(level.stonePortion)) return GetNewStone(slot);
    if (fallsIn(level.prismPortion)) return GetNewPrismChip(slot, field.createChip(), true);
    if (fallsIn(level.bombPortion)) return GetNewSimpleBomb(slot);
    GetNewSimpleChip(slot, field.createChip());
}

SlotTeleport::SlotTeleport(Slot& slot, int targetID)
    : slot(slot), target(*slot.field.GetSlot(slot.field.profile.ConvertIDtoPosition(targetID))) {
    target.teleportTarget = true;
}

bool SlotTeleport::Update() {
    if (!MayLeave(slot) || slot.GetChip()->offset != engine::Vec2(0) || slot.block || !target.IsFree()) return false;
    // The throttle is asked last, so a blocked teleport does not use up its delay.
    if (throttle.Admit(slot.field.Now())) Carry(slot, target, {0, Chip::dropHeight});
    return true;
}

bool PortalIn::Update() {
    // Tested at every step of the transfer, which is called off if the exit fills or the chip goes meanwhile.
    const bool open = MayLeave(LivingSlot) && LivingSlot.GetChip()->offset.y <= 0 && portalOut.CanAcceptBlock();
    if (open)
        TeleportBlock();
    else
        stepsUnderway = 0;
    return open;
}

void PortalIn::TeleportBlock() {
    // The chip crosses on the INTERVAL-th open step in a row; an interruption starts the count
    // from zero.
    if (++stepsUnderway < PortalOut::INTERVAL) return;
    stepsUnderway = 0;
    portalOut.CoTransportChip(LivingSlot);
}

void PortalOut::CoTransportChip(Slot& entry) const {
    // No drop height here: the chip appears at the exit's centre instead of falling in.
    Carry(entry, LivingSlot, {0, 0});
}

} // namespace match3
