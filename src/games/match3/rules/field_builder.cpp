#include <algorithm>

#include "games/match3/rules/chip_kinds.h"
#include "games/match3/rules/field.h"

namespace match3 {

Field::Field(const LevelProfile& profile, SessionCounters& session, std::uint64_t seed)
    : profile(profile), session(session), rng(seed) {
    GenerateSlots();
    FillColourPool();
    for (Slot& slot : slots) {
        GenerateSources(slot);
        GenerateBlock(slot);
        GenerateChip(slot);
    }
    session.EventCounter();
}

void Field::GenerateSlots() {
    slots.reserve(slotAt.size()); // Cells point at one another, so they must never move.
    for (int x = 0; x < profile.width; ++x) {
        for (int y = 0; y < profile.height; ++y) {
            const Cell cell{x, y};
            if (!profile.HasSlot(cell)) continue;
            const int index = profile.IndexOf(cell);
            Slot& slot = slots.emplace_back(*this, cell, CellPosition(cell, profile.width, profile.height));
            slot.jelly = profile.jelly[index];
            slot.light = profile.light[index] > 0;
            slot.sugarDropSlot = profile.target == FieldTarget::SugarDrop && profile.sugarDrop[index];
            slotAt[index] = &slot;
        }
    }
    for (Slot& slot : slots) slot.Initialize();
}

void Field::FillColourPool() {
    for (int colour = 0; colour < profile.chipCount; ++colour)
        createColor.insert(createColor.end(), profile.countOfEachChipCount[colour], colour);
    rng.Shuffle(createColor);
}

void Field::GenerateSources(Slot& slot) {
    const int index = profile.IndexOf(slot.cell);
    slot.generator = profile.generator[index];
    if (slot.generator) generators.emplace_back(slot);

    if (profile.teleport[index] > 0) {
        Slot& target = *GetSlot(profile.ConvertIDtoPosition(profile.teleport[index]));
        target.teleportTarget = true;
        teleports.emplace_back(slot, target);
    }

    const int code = profile.block[index];
    slot.portal = blockCode::IsPortalIn(code) || blockCode::IsPortalOut(code);
    if (blockCode::IsPortalIn(code)) {
        const int pair = code - blockCode::firstPortalIn;
        const auto exit = std::ranges::find_if(slots, [&](const Slot& other) {
            return profile.block[profile.IndexOf(other.cell)] == blockCode::firstPortalOut + pair;
        });
        portals.emplace_back(pair, slot, *exit);
    }
}

void Field::GenerateBlock(Slot& slot) {
    const int code = profile.block[profile.IndexOf(slot.cell)];
    if (blockCode::IsBlock(code))
        slot.block = std::make_unique<Block>(slot, code);
    else if (code == blockCode::fire)
        slot.block = std::make_unique<Weed>(slot);
    else if (code == blockCode::fence)
        slot.block = std::make_unique<Branch>(slot);
    else if (code >= blockCode::firstChamber)
        slot.block = std::make_unique<IronChamber>(slot, code - blockCode::firstChamber);
}

void Field::GenerateChip(Slot& slot) {
    const int block = profile.block[profile.IndexOf(slot.cell)];
    const int code = profile.chip[profile.IndexOf(slot.cell)];
    if (block == blockCode::bomb) return slot.SetChip(std::make_unique<Bomb>(*this));
    if (block != blockCode::fence && (slot.block || code == chipCode::none)) return;
    if (code == chipCode::sugar) return slot.SetChip(std::make_unique<SugarChip>(*this));
    if (code == chipCode::stone) return slot.SetChip(std::make_unique<StoneChip>(*this));

    const int colour = code >= chipCode::firstColour ? code - chipCode::firstColour : createChip();
    if (block == blockCode::prismUp || block == blockCode::prismDown)
        slot.SetChip(std::make_unique<PrismChip>(*this, colour, block == blockCode::prismUp));
    else if (block == blockCode::glassBox)
        slot.SetChip(std::make_unique<GlassBoxChip>(*this, colour));
    else
        slot.SetChip(std::make_unique<SimpleChip>(*this, colour));
}

} // namespace match3
