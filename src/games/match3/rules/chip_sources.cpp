#include "games/match3/rules/chip_sources.h"

#include <algorithm>

#include "games/match3/rules/chip_kinds.h"
#include "games/match3/rules/field.h"

namespace match3 {
namespace {

constexpr int delay = Steps(0.15f); // Between two chips of one generator or teleport.

// Slides can lead from an exit back to its entry. A chip takes each way once a move, or it could go round for ever.
bool MayLeave(const Slot& from) {
    const std::pair<const Slot*, int> way(&from, from.field.session.eventCount);
    return from.chip && std::ranges::count(from.chip->carriedFrom, way) == 0;
}

void Carry(Slot& from, Slot& to, engine::Vec2 offset) {
    from.chip->carriedFrom.emplace_back(&from, from.field.session.eventCount);
    to.SetChip(std::move(from.chip));
    to.chip->offset = offset;
    to.field.Report({BoardEvent::Kind::ChipCarried, from.cell, to.chip.get()});
}

} // namespace

bool SlotGenerator::Update() {
    if (slot.chip || slot.block) return false;
    if (slot.field.Now() >= readyAt) {
        readyAt = slot.field.Now() + delay;
        slot.SetChip(CreateChip());
    }
    return true;
}

std::unique_ptr<Chip> SlotGenerator::CreateChip() {
    Field& field = slot.field;
    const LevelProfile& level = field.profile;
    SessionCounters& session = field.session;

    if (session.creatingSugarTask > 0 && !session.firstChipGeneration && field.rng.Chance(level.sugarPortion)) {
        --session.creatingSugarTask;
        return std::make_unique<SugarChip>(field);
    }

    float draw = field.rng.Unit();
    const auto fallsIn = [&](float portion) { return (draw -= portion) < 0; };
    if (fallsIn(level.glassBoxPortion)) return std::make_unique<GlassBoxChip>(field, Chip::noColour);
    if (fallsIn(level.stonePortion)) return std::make_unique<StoneChip>(field);
    if (fallsIn(level.prismPortion)) return std::make_unique<PrismChip>(field, field.createChip(), true);
    if (fallsIn(level.bombPortion)) return std::make_unique<Bomb>(field);
    return std::make_unique<SimpleChip>(field, field.createChip());
}

bool SlotTeleport::Update() {
    if (!MayLeave(slot) || slot.chip->offset != engine::Vec2(0) || slot.block || !target.IsFree()) return false;
    if (slot.field.Now() >= readyAt) {
        readyAt = slot.field.Now() + delay;
        Carry(slot, target, {0, Chip::dropHeight});
    }
    return true;
}

bool PortalIn::Update() {
    // Tested at every step of the transfer, which is called off if the exit fills or the chip goes meanwhile.
    if (!MayLeave(LivingSlot) || LivingSlot.chip->offset.y > 0 || !portalOut.CanAcceptBlock()) {
        stepsUnderway = 0;
        return false;
    }
    if (++stepsUnderway == PortalOut::INTERVAL) {
        stepsUnderway = 0;
        Carry(LivingSlot, portalOut.LivingSlot, {0, 0});
    }
    return true;
}

} // namespace match3
