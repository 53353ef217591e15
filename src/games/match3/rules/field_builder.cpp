/*
 * Builds a board from a level record. The cells come first, then the colour pool, then what stands
 * in each cell: sources, jelly, light, obstacle and chip. The order matters, because teleports and
 * portals look up other cells, chips are dealt from the pool, and a chip is placed according to
 * the obstacle already there. Portal pointers, shading and the event counter are set once all
 * cells are filled.
 */
#include <algorithm>

#include "games/match3/rules/chip_kinds.h"
#include "games/match3/rules/field.h"

namespace match3 {

Field::Field(const LevelProfile& profile, SessionCounters& session, std::uint64_t seed)
    : profile(profile), session(session), rng(seed) {
    GenerateSlots();
    // Must precede the chips, because createChip takes an index modulo the pool's size.
    FillColourPool();
    for (Slot& slot : slots) {
        GenerateSources(slot);
        GenerateJelly(slot);
        GenerateLight(slot);
        GenerateBlocks(slot);
        GenerateChips(slot);
    }
    // Done after the loop above, because a growing vector moves its entries. These addresses hold
    // as long as `portals` does not grow again.
    for (const PortalIn& entry : portals) {
        entry.LivingSlot.portal = &entry;
        entry.portalOut.LivingSlot.portal = &entry.portalOut;
    }
    SlotGravity::Reshading(*this);
    session.EventCounter();
}

void Field::GenerateSlots() {
    slots.reserve(slotAt.size()); // Cells point at one another, so they must never move.
    for (int x = 0; x < profile.width; ++x) {
        for (int y = 0; y < profile.height; ++y) {
            const Cell cell{x, y};
            // A missing cell gets no Slot, and its entry in `slotAt` stays null, which is what
            // GetSlot then returns.
            if (!profile.GetSlot(cell)) continue;
            Slot& slot = slots.emplace_back(*this, cell, CellPosition(cell, profile.width, profile.height));
            slot.sugarDropSlot = profile.target == FieldTarget::SugarDrop && profile.GetSugarDrop(cell);
            slotAt[profile.IndexOf(cell)] = &slot;
        }
    }
    // A second pass, so that each cell can find its neighbours whatever their place in the order.
    for (Slot& slot : slots) slot.Initialize();
}

void Field::FillColourPool() {
    // Each colour goes in as often as the record says: counts of 2, 1 and 3 give 0, 0, 1, 2, 2, 2
    // before the shuffle.
    for (int colour = 0; colour < profile.chipCount; ++colour)
        createColor.insert(createColor.end(), profile.GetChipCount(colour), colour);
    rng.Shuffle(createColor);
}

void Field::GenerateSources(Slot& slot) {
    slot.generator = profile.GetGenerator(slot.cell);
    if (slot.generator) generators.emplace_back(slot);
    // A target of 0 or less means that the cell has no teleport.
    if (const int targetID = profile.GetTeleport(slot.cell); targetID > 0) teleports.emplace_back(slot, targetID);

    const int code = profile.GetBlock(slot.cell);
    if (!blockCode::IsPortalIn(code)) return;
    // Entry and exit share an offset from their first codes: `firstPortalIn` + 1 gives pair 1,
    // whose exit has the code `firstPortalOut` + 1. The exit is dereferenced unchecked, so the
    // record must contain it.
    const int pair = code - blockCode::firstPortalIn;
    const auto exit = std::ranges::find_if(
        slots, [&](const Slot& other) { return profile.GetBlock(other.cell) == blockCode::firstPortalOut + pair; });
    portals.emplace_back(pair, slot, *exit);
}

void Field::GenerateJelly(Slot& slot) {
    if (const int layers = profile.GetJelly(slot.cell); layers > 0) slot.jelly.emplace(slot, layers);
}

void Field::GenerateLight(Slot& slot) {
    if (profile.GetLight(slot.cell) > 0) slot._light.emplace();
}

void Field::GenerateBlocks(Slot& slot) {
    // Codes that match no branch leave the cell without an obstacle. The last branch takes
    // whatever is left from `firstChamber` up, so a new code in that range needs its test before
    // it.
    const int code = profile.GetBlock(slot.cell);
    if (blockCode::IsBlock(code))
        slot.block = std::make_unique<Block>(slot, code);
    else if (code == blockCode::fire)
        slot.block = std::make_unique<Weed>(slot);
    else if (code == blockCode::fence)
        slot.block = std::make_unique<Branch>(slot);
    else if (code >= blockCode::firstChamber)
        slot.block = std::make_unique<IronChamber>(slot, code - blockCode::firstChamber);
}

void Field::GenerateChips(Slot& slot) {
    const int block = profile.GetBlock(slot.cell);
    const int code = profile.GetChip(slot.cell);
    if (block == blockCode::bomb) return GetNewSimpleBomb(slot);
    // A fence shares its cell with a chip, even when the chip code is none; other obstacles keep
    // the cell empty.
    if (block != blockCode::fence && (slot.block || code == chipCode::none)) return;
    if (code == chipCode::sugar) return GetSugarChip(slot);
    if (code == chipCode::stone) return GetNewStone(slot);

    // A code of `firstColour` + 2 gives colour 2. Other codes that get this far take the pool's
    // next colour, so each such cell advances the deal.
    const int colour = code >= chipCode::firstColour ? code - chipCode::firstColour : createChip();
    if (block == blockCode::prismUp || block == blockCode::prismDown)
        GetNewPrismChip(slot, colour, block == blockCode::prismUp);
    else if (block == blockCode::glassBox)
        GetNewGlassBox(slot, colour);
    else
        GetNewSimpleChip(slot, colour);
}

} // namespace match3
