/*
 * Runs the board one logic step at a time: destructions first, then falls if the session allows
 * them. The falling pass moves chips between cells, feeds in new ones and lets resting chips act.
 * The rest serves the game around the steps: dealing colours, spreading hits to neighbouring
 * cells, lighting cells, ending turns, shuffling and counting what remains. Cells own their chips
 * until a crushed one moves to `leaving`.
 */
#include "games/match3/rules/field.h"

#include <algorithm>
#include <utility>

namespace match3 {
namespace {

constexpr int lightScore = 25;

} // namespace

bool Field::Step() {
    ++steps;
    const bool destroying = StepDestructions();
    // Asked after the destructions have run, so the session's answer already reflects those that
    // ended in this step.
    const bool falling = session.isPlaying && session.CanIGravity() && StepFalls();
    return destroying || falling || !session.CanIWait();
}

bool Field::StepDestructions() {
    // Read before the countdown, so the step that ends the last destruction still counts as busy.
    bool busy = !leaving.empty();
    // Prisms and bombs add to the list as they go; what they add begins counting with the next step.
    for (std::size_t i = 0, count = leaving.size(); i < count; ++i)
        if (--leaving[i]->stepsToGo == 0) leaving[i]->FinishDestruction();
    // Finished chips are erased after the loop, because FinishDestruction can append to this list
    // and erasing inside would shift the indices.
    std::erase_if(leaving, [](const auto& chip) { return chip->stepsToGo == 0; });

    for (Slot& slot : slots) {
        // An obstacle at level 0 is broken but stays in its cell until its steps run out.
        if (!slot.block || slot.block->level > 0) continue;
        busy = true;
        if (--slot.block->stepsToGo == 0) slot.block.reset();
    }
    return busy;
}

bool Field::StepFalls() {
    bool busy = false;
    // `|=` does not short-circuit, so every source gets its step even when the board is already
    // known to be busy. Generators come last and fill just the cells that are still empty by then.
    for (Slot& slot : slots) busy |= slot.slotGravity.GravityReaction();
    for (PortalIn& portal : portals) busy |= portal.Update();
    for (SlotTeleport& teleport : teleports) busy |= teleport.Update();
    for (SlotGenerator& generator : generators) busy |= generator.Update();
    // Going up each column, a chip that is handed down on arrival is not met a second time.
    for (Slot& slot : slots) {
        if (!slot.GetChip()) continue;
        if (slot.GetChip()->Update())
            busy = true;
        else
            slot.GetChip()->OnResting();
    }
    return busy;
}

int Field::createChip() {
    // Wraps round a pool that must not be empty: with 20 entries, the 21st deal takes index 20 %
    // 20 = 0 again.
    return createColor[coloursDealt++ % createColor.size()];
}

void Field::BlockCrush(const Slot& crushed) {
    for (const Side side : QF::Util::Utils::allSlidesInThisGame) {
        Slot* beside = crushed[side];
        if (!beside) continue;
        if (beside->block && beside->block->CanBeCrushedByNearSlot(side)) beside->block->BlockCrush();
        if (beside->Holds(ChipKind::Stone)) beside->GetChip()->DestroyChip();
    }
}

void Field::GetNewLight(Slot& slot) {
    // A cell is lit and scored once, and not while jelly covers it.
    if (slot.IsLit() || slot.jelly) return;
    slot._light.emplace();
    session.setScore(lightScore);
    Report({BoardEvent::Kind::CellLit, slot.cell});
}

void Field::OnTurnOver() {
    // A bomb that goes off here hits its neighbours in a later Step, so its blast removes no chip
    // before that chip's own turn end.
    for (Slot& slot : slots)
        if (slot.GetChip()) slot.GetChip()->OnTurnOver();
}

bool Field::IsMatchPossible() const {
    PerColour seen{};
    // Stops at the first colour seen twice: colours 3, 1, 3 give true at the third cell.
    return std::ranges::any_of(
        slots, [&](const Slot& slot) { return slot.Colour() != Chip::noColour && ++seen[slot.Colour()] == 2; });
}

void Field::SwapTwoItemNow(Slot& a, Slot& b) {
    if (&a == &b || !a.GetChip() || !b.GetChip() || a.block || b.block) return;
    // Held in a local so that both cells are empty before they receive a chip.
    std::unique_ptr<Chip> fromA = a.GetChip()->ParentRemove();
    a.SetChip(b.GetChip()->ParentRemove());
    b.SetChip(std::move(fromA));
    for (const Slot* slot : {&a, &b}) slot->GetChip()->movementID = session.GetMovementID();
}

int Field::JellyCount() const {
    return std::ranges::count_if(slots, [](const Slot& slot) { return slot.jelly.has_value(); });
}

int Field::LightCount() const {
    return std::ranges::count_if(slots, &Slot::IsLit);
}

int Field::BlockCount() const {
    return std::ranges::count_if(slots, [](const Slot& slot) { return slot.Has(ObstacleKind::Block); });
}

} // namespace match3
